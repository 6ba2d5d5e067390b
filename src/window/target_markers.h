// Where the own seat's pawns may go: the value of each target marker, its target square, and the
// one-click entry from the start area. They are judged by the rules core on the window's mirror,
// so the window offers exactly the moves the host accepts; the host still checks every request.
#pragma once

#include "window/game_state.h"

#include <array>
#include <optional>

namespace play {

// The move value of marker (move option) 1 to 12; 0 means the marker is not offered.
int markerValue(const GameState& state, int marker);

// The square (or the own goal) pawn `pawn` of the own seat reaches with `value` steps, if that
// move is legal; 0 when it is not.
int markerTarget(const GameState& state, int pawn, int value);

// The move option that enters pawn `pawn` (in the start area) with a single click: the first of
// markers 1 to 7 whose value is exactly 5, the bonuses of markers 4 and 5 not counting, and only
// while its entry square can be taken.
std::optional<int> entryOption(const GameState& state, int pawn);

// The own seat's pawns (by number - 1) that have at least one legal move with the values held.
std::array<bool, kPawnCount> movablePawns(const GameState& state);

}  // namespace play
