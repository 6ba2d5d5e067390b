#pragma once
// The rules of the player list: when the hosting user is asked whether a bot should take over a
// departed seat.

namespace people {

// Only the hosting copy's own window (slot 1) is asked, only for seats 3 and 4 (a game needs
// seats 1 and 2), never in a Team Game, and not for a seat already dropped from the game.
bool offersBotTakeover(int ownSlot, int seat, bool teamGame, bool seatDropped);

}  // namespace people
