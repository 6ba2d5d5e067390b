// Where the own seat's pawns may go, as the window sees it from its mirror: the value of each
// target marker, its target square, and the one-click entry from the start area. The host
// checks every request again; these offers only spare the user requests it would refuse.
#pragma once

#include "host/game_state.h"
#include "window/game_state.h"

#include <optional>

namespace play {

// The die and bonus values the own seat holds, in the host's terms.
host::MoveValues heldValues(const GameState& state);

// The move value of marker (move option) 1 to 12; 0 means the marker is not offered.
int markerValue(const GameState& state, int marker);

// Two or more of the sixteen pawns stand on the square.
bool checkforblock(const GameState& state, int square);
// At most one pawn of the own seat stands on the square.
bool nomorethentwo(const GameState& state, int square);

// The square (or the own goal) pawn `pawn` of the own seat reaches with `value` steps, if the
// window offers that move; 0 when it does not.
int markerTarget(const GameState& state, int pawn, int value);

// The move option that enters a pawn from the start area: the first of markers 1 to 7 whose
// value is exactly 5, the bonuses of markers 4 and 5 not counting.
std::optional<int> entryOption(const GameState& state);

}  // namespace play
