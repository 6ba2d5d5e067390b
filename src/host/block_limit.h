#pragma once
// Block Limit: a block may stand only so many of its owner's turns; the owner is warned one turn
// before its lower pawn is sent back.

#include <array>

#include "host/game_state.h"

namespace host {

struct BlockNotice {
  bool penalty;  // false: a warning
  int pawn;
  int mate;      // warnings: the other pawn of the block
  int progress;  // penalties: the seat's progress after the pawn went back
};

struct BlockNotices {
  std::array<BlockNotice, kPawnCount> list{};
  int count = 0;
};

// Ages the blocks of the seat whose turn starts, against the blockmates of its previous turn,
// and sends back the pawns whose block has stood for the limit. Nothing while the limit is 0.
BlockNotices ageBlocks(GameState& game, int seat);

// Pairs the seat's pawns that share a square (outside the start area) at the start of its turn.
void findBlockmates(GameState& game, int seat);

}  // namespace host
