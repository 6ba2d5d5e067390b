// The window's mirror as the rules core sees it, so that the window judges the own seat's moves
// with the very code the host judges them with.
#pragma once

#include "host/game_state.h"
#include "window/game_state.h"

namespace play {

// The die and bonus values the own seat holds, in the host's terms.
host::MoveValues heldValues(const GameState& state);

// Positions, house rules, the own seat's values and, while the own seat is to move, the blocks
// its turn began with.
host::GameState coreGame(const GameState& state);

// The seat's pawns that share a square now, paired as the host pairs them when a turn starts.
Blockmates standingBlocks(const GameState& state, int seat);

}  // namespace play
