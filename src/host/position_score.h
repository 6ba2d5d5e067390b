#pragma once
// How good a position is for a seat at the end of its turn, in squares of progress: its pawns'
// way along, less what the opponents' next rolls may capture, plus its blocks in front of
// opponents and its own chances of a capture on its next roll, less the opponents' way along.

#include "host/game_state.h"

namespace host {

double scorePosition(const GameState& game, int seat);

}  // namespace host
