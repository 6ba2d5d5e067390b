#pragma once
// The rules of the player list: who may act on a seat, and when the hosting user is asked
// whether a bot should take over a departed seat.

#include <QString>

namespace people {

inline constexpr QLatin1String kWaiting("<Waiting>");

// The seat pop-up's items work in the hosting copy only, and only on a seat that a user holds:
// not on one still waiting nor on one a bot plays.
bool seatActionsEnabled(bool isHost, const QString& caption, const QString& botName);

// Only the hosting copy's own window (slot 1) is asked, only for seats 3 and 4 (a game needs
// seats 1 and 2), never in a Team Game, and not for a seat already dropped from the game.
bool offersBotTakeover(int ownSlot, int seat, bool teamGame, bool seatDropped);

}  // namespace people
