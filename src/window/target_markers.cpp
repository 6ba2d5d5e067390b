#include "window/target_markers.h"

#include "host/board.h"
#include "host/board_rules.h"
#include "host/move_options.h"
#include "window/board_view.h"
#include "window/mirror_rules.h"

namespace play {

int markerValue(const GameState& state, int marker) {
  return host::optionValue(heldValues(state), marker);
}

int markerTarget(const GameState& state, int pawn, int value) {
  const int seat = state.ownSeat();
  // No pawn goes further than from its entry to its goal; a larger value (only a broken or
  // hostile host sends one) has no target.
  if (seat == 0 || value <= 0 || value > host::kStepsToGoal) return 0;
  return host::oktomove(coreGame(state), seat, pawn, value);
}

std::optional<int> entryOption(const GameState& state, int pawn) {
  for (int marker = 1; marker <= 7; ++marker) {
    int value;
    switch (marker) {
      case 3: value = state.dice[0] + state.dice[1]; break;
      case 4:
      case 5: value = 0; break;
      default: value = markerValue(state, marker);
    }
    if (value != host::kEntryValue) continue;
    // Every 5 enters alike: if the first cannot, none can.
    if (markerTarget(state, pawn, value) == 0) return std::nullopt;
    return marker;
  }
  return std::nullopt;
}

std::array<bool, kPawnCount> movablePawns(const GameState& state) {
  std::array<bool, kPawnCount> movable{};
  const int seat = state.ownSeat();
  if (seat == 0) return movable;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    bool& canMove = movable[pawn - 1];
    if (state.position(seat, pawn) == protocol::kStartArea) {
      canMove = entryOption(state, pawn).has_value();
      continue;
    }
    for (int marker = 1; marker <= kMarkers && !canMove; ++marker) {
      canMove = markerTarget(state, pawn, markerValue(state, marker)) != 0;
    }
  }
  return movable;
}

}  // namespace play
