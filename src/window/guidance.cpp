/*
 * Builds the highlights from the mirror and the view. A spy or an out-of-turn seat gets nothing.
 * Otherwise the dice are shown in the roll phase, the movable pawns while mayMove holds, and the
 * pawn of the last visible marker.
 */
#include "window/guidance.h"

#include "window/target_markers.h"

#include <algorithm>

namespace play {

bool Guidance::any() const {
  return dice || selected != 0 || std::ranges::count(movable, true) > 0;
}

Guidance guidance(const GameState& state, const BoardView& view) {
  Guidance shown;
  const int seat = state.ownSeat();
  if (seat == 0 || state.seatToMove != seat) return shown;
  shown.seat = seat;
  shown.dice = state.turnPhase == TurnPhase::Roll;
  if (state.mayMove) shown.movable = movablePawns(state);
  for (const BoardView::Marker& marker : view.markers) {
    if (marker.visible) shown.selected = marker.pawn;
  }
  return shown;
}

}  // namespace play
