/*
 * Spends and refills the values a move option draws on. spendOption empties what an option used,
 * addBonus files a new capture or home bonus, and missingValueError picks the refusal for an
 * option whose value is gone.
 */
#include "host/move_options.h"

namespace host {

namespace {

// A zero entry is an empty bonus: {x, 0, 0} becomes {x, value, 0}, and when all three are full the
// third is overwritten.
void addBonus(std::array<int, 3>& bonuses, int value) {
  for (int& bonus : bonuses) {
    if (bonus == 0) {
      bonus = value;
      return;
    }
  }
  bonuses[2] = value;
}

}  // namespace

protocol::Refusal missingValueError(int option) {
  return option <= 3 ? protocol::Refusal::DieUsed : protocol::Refusal::NoBonus;
}

void spendOption(MoveValues& values, int option) {
  switch (option) {
    case 1: values.die1 = 0; break;
    case 2: values.die2 = 0; break;
    // Option 3 moves by both dice together, so it empties both, as option 8 empties both doubles
    // extras.
    case 3: values.die1 = values.die2 = 0; break;
    case 4: values.captureBonus[0] = 0; break;
    case 5: values.homeBonus[0] = 0; break;
    case 6: values.doublesExtra[0] = 0; break;
    case 7: values.doublesExtra[1] = 0; break;
    case 8: values.doublesExtra = {}; break;
    case 9: values.captureBonus[1] = 0; break;
    case 10: values.captureBonus[2] = 0; break;
    case 11: values.homeBonus[1] = 0; break;
    case 12: values.homeBonus[2] = 0; break;
    default: break;
  }
}

void addCaptureBonus(MoveValues& values) { addBonus(values.captureBonus, kCaptureBonus); }

void addHomeBonus(MoveValues& values) { addBonus(values.homeBonus, kHomeBonus); }

protocol::Bonuses heldBonuses(const MoveValues& values) {
  return {values.captureBonus, values.homeBonus, values.doublesExtra};
}

}  // namespace host
