// What the board highlights to show the user of the seat to move what to click next: the dice
// while they wait for a roll, after the roll the pawns that have a move, and the pawn whose
// target markers are shown. A spy and a seat out of turn see none of it.
#pragma once

#include "window/board_view.h"
#include "window/game_state.h"

#include <array>

namespace play {

struct Guidance {
  bool dice = false;
  int seat = 0;                            // whose pawns are highlighted
  std::array<bool, kPawnCount> movable{};  // by pawn - 1
  int selected = 0;                        // the pawn whose markers are shown; 0 none

  bool any() const;
  bool operator==(const Guidance&) const = default;
};

Guidance guidance(const GameState& state, const BoardView& view);

}  // namespace play
