#pragma once
// How good a position is for a seat at the end of its turn, in squares of progress: its pawns'
// way along, less what the opponents' next rolls may take from it, plus its blocks in front of
// opponents, less the opponents' own way along.

#include "host/game_state.h"

namespace host {

double scorePosition(const GameState& game, int seat);

}  // namespace host
