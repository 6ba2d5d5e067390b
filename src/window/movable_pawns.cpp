/*
 * Marks each own pawn that has a move. A pawn in the start area counts when an entry option
 * exists; any other pawn counts when some marker value gives a nonzero target. A spy gets all
 * false.
 */
#include "window/movable_pawns.h"

#include "window/board_view.h"
#include "window/target_markers.h"

namespace play {

std::array<bool, kPawnCount> movablePawns(const GameState& state) {
  std::array<bool, kPawnCount> movable{};
  if (state.ownSeat() == 0) return movable;
  const bool mayEnter = entryOption(state).has_value();
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    bool& has = movable[pawn - 1];
    if (state.position(state.ownSeat(), pawn) == protocol::kStartArea) {
      has = mayEnter;
      continue;
    }
    for (int marker = 1; marker <= kMarkers && !has; ++marker) {
      has = markerTarget(state, pawn, markerValue(state, marker)) != 0;
    }
  }
  return movable;
}

}  // namespace play
