// Which pawns of the own seat have at least one move the window offers: a target marker, or the
// entry from the start area.
#pragma once

#include "window/game_state.h"

#include <array>

namespace play {

std::array<bool, kPawnCount> movablePawns(const GameState& state);

}  // namespace play
