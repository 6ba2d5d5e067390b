#include "window/target_markers.h"

#include "host/board.h"
#include "host/move_options.h"

namespace play {

host::MoveValues heldValues(const GameState& state) {
  host::MoveValues values;
  values.die1 = state.dice[0];
  values.die2 = state.dice[1];
  values.captureBonus = {state.bonus(kCaptureBonus1), state.bonus(kCaptureBonus2),
                         state.bonus(kCaptureBonus3)};
  values.homeBonus = {state.bonus(kHomeBonus1), state.bonus(kHomeBonus2), state.bonus(kHomeBonus3)};
  values.doublesExtra = {state.bonus(kDoublesExtra1), state.bonus(kDoublesExtra2)};
  return values;
}

int markerValue(const GameState& state, int marker) {
  return host::optionValue(heldValues(state), marker);
}

bool checkforblock(const GameState& state, int square) {
  int pawns = 0;
  for (const auto& seat : state.positions) {
    for (int position : seat) pawns += position == square;
  }
  return pawns >= 2;
}

bool nomorethentwo(const GameState& state, int square) {
  const int seat = state.ownSeat();
  if (seat == 0) return true;
  int pawns = 0;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) pawns += state.position(seat, pawn) == square;
  return pawns <= 1;
}

int markerTarget(const GameState& state, int pawn, int value) {
  const int seat = state.ownSeat();
  // No pawn goes further than from its entry to its goal; a larger value (only a broken or
  // hostile host sends one) has no target, and must not make us walk for ever.
  if (seat == 0 || value <= 0 || value > host::kStepsToGoal) return 0;
  const int goal = host::goalSquare(seat);
  int target = state.position(seat, pawn);
  bool blocked = false;
  for (int step = 0; step < value; ++step) {
    target = host::nextSquare(seat, target);
    // A block bars the way on every square but the goal, where pawns gather.
    if (target != goal && checkforblock(state, target)) blocked = true;
  }
  if (blocked || target > goal) return 0;

  const bool ownPawnMayJoin = state.blocking && nomorethentwo(state, target);
  for (int other = 1; other <= kSeatCount; ++other) {
    for (int otherPawn = 1; otherPawn <= kPawnCount; ++otherPawn) {
      if (state.position(other, otherPawn) != target) continue;
      bool stands;
      if (host::isSafeSquare(target)) {
        stands = other == seat && ownPawnMayJoin;
      } else if (target == goal) {
        stands = true;
      } else if (other == seat) {
        stands = ownPawnMayJoin;
      } else {
        stands = state.pouncing && !checkforblock(state, target);  // a capture
      }
      if (!stands) return 0;
    }
  }
  return target;
}

std::optional<int> entryOption(const GameState& state) {
  for (int marker = 1; marker <= 7; ++marker) {
    int value;
    switch (marker) {
      case 3: value = state.dice[0] + state.dice[1]; break;
      case 4:
      case 5: value = 0; break;
      default: value = markerValue(state, marker);
    }
    if (value == host::kEntryValue) return marker;
  }
  return std::nullopt;
}

}  // namespace play
