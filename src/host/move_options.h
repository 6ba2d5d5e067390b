#pragma once
// The twelve move options: which die, pair of dice, bonus or doubles extra a move spends.

#include <array>

#include "host/game_state.h"
#include "net/protocol_notices.h"

namespace host {

using protocol::kOptionCount;

constexpr bool isOption(int option) { return option >= 1 && option <= kOptionCount; }

// Dice, their sum, capture bonuses, home bonuses, doubles extras, their sum: the order in which
// the host looks for any move left and in which a bot tries its options.
inline constexpr std::array<int, kOptionCount> kOptionOrder{1, 2, 3, 4, 9, 10, 5, 11, 12, 6, 7, 8};

namespace detail {
constexpr int bothOrNothing(int first, int second) {
  return first != 0 && second != 0 ? first + second : 0;
}
}  // namespace detail

// The number of squares the option moves, or 0 while a value it needs is not held. Inline: the
// host and the bots ask it in every loop over the options.
constexpr int optionValue(const MoveValues& values, int option) {
  switch (option) {
    case 1: return values.die1;
    case 2: return values.die2;
    case 3: return detail::bothOrNothing(values.die1, values.die2);
    case 4: return values.captureBonus[0];
    case 5: return values.homeBonus[0];
    case 6: return values.doublesExtra[0];
    case 7: return values.doublesExtra[1];
    case 8: return detail::bothOrNothing(values.doublesExtra[0], values.doublesExtra[1]);
    case 9: return values.captureBonus[1];
    case 10: return values.captureBonus[2];
    case 11: return values.homeBonus[1];
    case 12: return values.homeBonus[2];
    default: return 0;
  }
}

// The refusal of an option whose value is not held: DieUsed for the dice, NoBonus for the rest.
protocol::Refusal missingValueError(int option);

// Empties the value(s) the option uses.
void spendOption(MoveValues& values, int option);

// Options 9 and 10 (capture bonus 2 and 3) free their bonus before the move is judged, so that a
// capture made by that very move can put its new bonus there.
constexpr bool spentBeforeJudging(int option) { return option == 9 || option == 10; }

// A capture puts its bonus into the first empty capture bonus, else over the third.
void addCaptureBonus(MoveValues& values);

// Reaching the goal puts its bonus into the first empty home bonus, else over the third.
void addHomeBonus(MoveValues& values);

// The bonuses held besides the dice, as the notices carry them.
protocol::Bonuses heldBonuses(const MoveValues& values);

}  // namespace host
