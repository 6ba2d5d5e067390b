// What the board says to a screen reader: names for its widgets, and spoken descriptions of the
// dice, the target markers and the turn, made from the same mirror and view the pictures show.
#pragma once

#include "window/board_view.h"
#include "window/game_state.h"

#include <QString>

namespace play {

QString seatColourName(int seat);      // "Yellow"
QString pawnName(int seat, int pawn);  // "Yellow pawn 1"
QString bonusName(int widget);         // what image_bonus1 to 8 holds: "Capture bonus", ...

// The marker's move, "Pawn 2: 8 squares with both dice"; empty while it is hidden.
QString markerDescription(const GameState& state, const BoardView& view, int marker);
// Die 1 or 2: "Shows 5", "Used", or in the own turn before the roll "Ready to roll".
QString dieDescription(const GameState& state, const BoardView& view, int die);
// The turn line as said aloud: whose turn it is and, in the own turn, what to do next and with
// which keys.
QString turnDescription(const GameState& state, const BoardView& view);

}  // namespace play
