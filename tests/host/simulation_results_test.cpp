// The bots' games for fixed seeds, as first recorded: any change to a decision, to the dice or to
// what the simulation counts shows up here as a different tally.

#include "host/simulation.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace host::test {
namespace {

// Sums over all of one Simulation's games. The defaulted == compares every field, so a single
// changed count fails the row. wins is indexed directly by SimulatedGame::winner, and its seven
// slots cover codes 0 to 6; only the TeamGame row fills slots 5 and 6.
struct Tally {
  std::array<long, 7> wins{};  // by winner code; 0 = unfinished
  long turns = 0;
  long captures = 0;
  long penalties = 0;
  bool operator==(const Tally&) const = default;
};

// gtest finds this overload in the same namespace and uses it in failure messages. It prints the
// tally in the same brace layout as the rows below, so a changed tally can be read against its
// row.
void PrintTo(const Tally& t, std::ostream* out) {
  *out << "{{";
  for (long w : t.wins) *out << w << ",";
  *out << "}, " << t.turns << ", " << t.captures << ", " << t.penalties << "}";
}

// Each row's wins add up to this, e.g. 114 + 119 + 129 + 138 = 500 for HouseRules1.
constexpr int kGames = 500;

// One Simulation serves every game, so each game continues the same generator and depends on all
// the games before it. The tally is therefore fixed by the seed and the rules alone.
Tally play(std::uint32_t seed, const HouseRules& rules) {
  Simulation simulation(seed, rules);
  Tally tally;
  for (int game = 0; game < kGames; ++game) {
    const SimulatedGame result = simulation.playGame();
    // The winner code is used as an index as it stands, so it must stay within 0 to 6.
    ++tally.wins[result.winner];
    tally.turns += result.turns;
    tally.captures += result.captures;
    tally.penalties += result.penalties;
  }
  return tally;
}

// Doubles Penalty, Blocking, Pouncing and Full Game: the house rules most games are played with.
HouseRules houseRules() {
  HouseRules r;
  // The chained assignment turns on these four; every other field keeps its default.
  r.doublesPenalty = r.blocking = r.pouncing = r.fullGame = true;
  return r;
}

struct Recorded {
  const char* name;
  std::uint32_t seed;
  HouseRules rules;
  Tally tally;  // recorded before the simulation was made faster
};

// Only the name is printed, so gtest shows a row by its name rather than by its bytes.
void PrintTo(const Recorded& r, std::ostream* out) { *out << r.name; }

// Starts from houseRules() and applies one change, so each row below differs from the common set
// only in the field its lambda touches. Captureless lambdas convert to this function pointer.
HouseRules with(void (*change)(HouseRules&)) {
  HouseRules r = houseRules();
  change(r);
  return r;
}

class SimulationResults : public testing::TestWithParam<Recorded> {};

TEST_P(SimulationResults, FixedSeedPlaysAsRecorded) {
  EXPECT_EQ(play(GetParam().seed, GetParam().rules), GetParam().tally);
}

// Five rows share seed 7 and differ only in rules: AllRulesOff has no captures or penalties,
// PouncingOff keeps penalties from the Doubles Penalty, and TeamGame wins only under codes 5 and 6
// (255 + 245 = 500). The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Recorded, SimulationResults,
    testing::Values(Recorded{"HouseRules1",
                             1,
                             houseRules(),
                             {{0, 114, 119, 129, 138, 0, 0}, 72049, 12760, 260}},
                    Recorded{"HouseRules20240601",
                             20240601,
                             houseRules(),
                             {{0, 117, 118, 121, 144, 0, 0}, 72004, 12975, 287}},
                    Recorded{"HouseRules4000000000",
                             4000000000u,
                             houseRules(),
                             {{0, 117, 136, 128, 119, 0, 0}, 71717, 12925, 261}},
                    Recorded{"AllRulesOff",
                             7,
                             HouseRules{.fullGame = true},
                             {{0, 125, 129, 118, 128, 0, 0}, 64119, 0, 0}},
                    Recorded{"PouncingOff",
                             7,
                             with([](HouseRules& r) { r.pouncing = false; }),
                             {{0, 112, 137, 122, 129, 0, 0}, 66177, 0, 266}},
                    Recorded{"PassingOn",
                             7,
                             with([](HouseRules& r) { r.passing = true; }),
                             {{0, 95, 125, 125, 155, 0, 0}, 73174, 13328, 279}},
                    Recorded{"TeamGame",
                             7,
                             with([](HouseRules& r) { r.teamGame = true; }),
                             {{0, 0, 0, 0, 0, 255, 245}, 87740, 11507, 340}},
                    Recorded{"BlockLimit3",
                             7,
                             with([](HouseRules& r) { r.blockLimit = 3; }),
                             {{0, 126, 101, 143, 130, 0, 0}, 73095, 13051, 400}}),
    [](const testing::TestParamInfo<Recorded>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host::test
