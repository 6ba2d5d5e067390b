// The window's own move offers: marker values, target squares and the entry from the start area.
#include "window/target_markers.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// One pawn's place on the board; 0 is the start area.
struct Pawn {
  int seat, pawn, position;
};

// Builds a state for `ownSeat` in which only the listed pawns are placed and the rest keep the
// state's defaults. Blocking and Pouncing are on unless they are switched off.
play::GameState board(int ownSeat, std::initializer_list<Pawn> pawns, bool blocking = true,
                      bool pouncing = true) {
  play::GameState state;
  state.ownSlot = ownSeat;
  state.blocking = blocking;
  state.pouncing = pouncing;
  for (const Pawn& p : pawns) state.position(p.seat, p.pawn) = p.position;
  return state;
}

// The traces follow the squares counted. Seat 1 goes from 66 through 67 and 68 into its column,
// landing on 70, while seat 2 wraps from 68 to 1 and lands on 2. Seat 2 at 33 steps to 34 and 35
// and then onto 84. From 74, seat 1 reaches its goal 97 with a 2 but overshoots it with a 3, which
// gives no marker. Two pawns on one square stop both passing and landing, yet stopping short of
// them is allowed.
TEST(TargetMarkers, TargetsOfOneMoveValue) {
  const struct {
    const char* what;
    play::GameState state;
    int pawn;
    int value;
    int target;  // 0: no marker
  } cases[] = {
      {"plain move", board(1, {{1, 1, 10}}), 1, 3, 13},
      {"seat 1 runs from 68 into its home column", board(1, {{1, 1, 66}}), 1, 4, 70},
      {"other seats run from 68 on to 1", board(2, {{2, 1, 66}}), 1, 4, 2},
      {"seat 2 turns into its column at 35", board(2, {{2, 1, 33}}), 1, 3, 84},
      {"seat 3 turns into its column at 52", board(3, {{3, 1, 50}}), 1, 3, 77},
      {"seat 4 turns into its column at 18", board(4, {{4, 1, 16}}), 1, 2, 90},
      {"exact goal, seat 1", board(1, {{1, 1, 74}}), 1, 2, 97},
      {"exact goal, seat 2", board(2, {{2, 1, 88}}), 1, 2, 99},
      {"exact goal, seat 3", board(3, {{3, 1, 81}}), 1, 2, 98},
      {"exact goal, seat 4", board(4, {{4, 1, 95}}), 1, 2, 100},
      {"passing the goal", board(1, {{1, 1, 74}}), 1, 3, 0},
      {"a pawn on its goal goes nowhere", board(4, {{4, 1, 100}}), 1, 1, 0},
      {"the goal holding two own pawns", board(1, {{1, 1, 74}, {1, 2, 97}, {1, 3, 97}}), 1, 2, 97},
      {"block of two seats on the path", board(1, {{1, 1, 10}, {2, 1, 12}, {3, 1, 12}}), 1, 3, 0},
      {"own block on the path", board(1, {{1, 1, 10}, {1, 2, 11}, {1, 3, 11}}), 1, 3, 0},
      {"block on the target", board(1, {{1, 1, 10}, {2, 1, 13}, {2, 2, 13}}), 1, 3, 0},
      {"stopping short of a block", board(1, {{1, 1, 10}, {2, 1, 13}, {2, 2, 13}}), 1, 2, 12},
      {"Blocking on: joining one own pawn", board(1, {{1, 1, 10}, {1, 2, 13}}), 1, 3, 13},
      {"Blocking off: no own pawn at the target", board(1, {{1, 1, 10}, {1, 2, 13}}, false), 1, 3,
       0},
      {"Blocking on: own pawn on a safe square", board(1, {{1, 1, 10}, {1, 2, 12}}), 1, 2, 12},
      {"Blocking off: own pawn on a safe square", board(1, {{1, 1, 10}, {1, 2, 12}}, false), 1, 2,
       0},
      {"other pawn on a safe square, Pouncing on", board(1, {{1, 1, 10}, {2, 1, 12}}), 1, 2, 0},
      {"capture with Pouncing on", board(1, {{1, 1, 10}, {2, 1, 13}}), 1, 3, 13},
      {"no capture with Pouncing off", board(1, {{1, 1, 10}, {2, 1, 13}}, true, false), 1, 3, 0},
      {"a spy has no pawns to move", board(5, {{1, 1, 10}}), 1, 3, 0},
      {"a value no path is long enough for", board(1, {{1, 1, 10}}), 1, 2000000000, 0},
  };
  // The case name goes into the failure message.
  for (const auto& c : cases) {
    EXPECT_EQ(play::markerTarget(c.state, c.pawn, c.value), c.target) << c.what;
  }
}

// The marker order read from this table is: 1 die 1, 2 die 2, 3 their sum, 4 capture bonus 1, 5
// home bonus 1, 6 doubles extra 1, 7 doubles extra 2, 8 the extras' sum, 9 and 10 capture bonuses
// 2 and 3, and 11 and 12 home bonuses 2 and 3.
TEST(TargetMarkers, ValuesOfTheTwelveMarkers) {
  play::GameState state;
  state.dice = {4, 0};
  state.bonus(play::kCaptureBonus1) = 20;
  state.bonus(play::kHomeBonus1) = 10;
  state.bonus(play::kDoublesExtra1) = 3;
  state.bonus(play::kCaptureBonus2) = 21;
  state.bonus(play::kCaptureBonus3) = 22;
  state.bonus(play::kHomeBonus2) = 11;
  state.bonus(play::kHomeBonus3) = 12;
  // Markers 3 and 8 only while both of their values are held.
  const int withOneDieAndOneExtra[] = {4, 0, 0, 20, 10, 3, 0, 0, 21, 22, 11, 12};
  for (int marker = 1; marker <= 12; ++marker) {
    EXPECT_EQ(play::markerValue(state, marker), withOneDieAndOneExtra[marker - 1]) << marker;
  }
  // With both dice and both extras held, marker 3 is 4 + 2 = 6 and marker 8 is 3 + 3 = 6.
  state.dice = {4, 2};
  state.bonus(play::kDoublesExtra2) = 3;
  EXPECT_EQ(play::markerValue(state, 3), 6);
  EXPECT_EQ(play::markerValue(state, 8), 6);
}

// Options are numbered as the markers are. A 2 and a 3 enter through their sum, option 3. A 5 as
// the second die enters as option 2, and fives held only as extras enter as options 6 or 7.
TEST(TargetMarkers, EntryTakesTheFirstFive) {
  const struct {
    int die1, die2, extra1, extra2;
    std::optional<int> option;
  } cases[] = {
      {2, 3, 0, 0, 3},
      {5, 5, 5, 5, 1},
      {0, 5, 0, 0, 2},
      {1, 1, 5, 5, 6},
      {0, 0, 0, 5, 7},
      {1, 1, 0, 0, std::nullopt},
      {0, 0, 0, 0, std::nullopt},
      {6, 4, 2, 3, std::nullopt},
  };
  for (const auto& c : cases) {
    // With no pawns listed, pawn 1 of seat 1 is still in the start area, the case entryOption
    // needs.
    play::GameState state = board(1, {});
    state.dice = {c.die1, c.die2};
    state.bonus(play::kDoublesExtra1) = c.extra1;
    state.bonus(play::kDoublesExtra2) = c.extra2;
    EXPECT_EQ(play::entryOption(state, 1), c.option) << c.die1 << " " << c.die2 << " " << c.extra1;
  }
}

// What the host refuses is not offered: the entry square must be open, a partner's pawn is not
// captured by a landing move, and a block from the start of the turn does not re-form.
TEST(TargetMarkers, OffersOnlyWhatTheRulesAllow) {
  // Takes the state by value and returns a changed copy, so the board passed in is left alone.
  const auto teamGame = [](play::GameState state) {
    state.teamGame = true;
    return state;
  };
  // Seat 1 to move; its pawns 1 and 2 stood together on 40 when the turn began.
  const auto blockOf1And2 = [](play::GameState state) {
    // Pawn 1 is paired with pawn 2 and pawn 2 with pawn 1; the other entries pair nothing.
    state.seatToMove = 1;
    state.turnStartBlocks = {0, 2, 1, 0, 0};
    return state;
  };
  // A value of 5 from the start area lands on seat 1's entry square, 5. In the block cases, pawn 2
  // on 40 with a 3 would rejoin pawn 1 on 43 and is refused, whereas pawn 3, which was not in the
  // turn's block, may join pawn 1 there.
  const struct {
    const char* what;
    play::GameState state;
    int pawn;
    int value;
    int target;
  } cases[] = {
      {"entry onto an opponent's block", board(1, {{2, 1, 5}, {2, 2, 5}}), 1, 5, 0},
      {"entry onto a lone opponent captures it", board(1, {{2, 1, 5}}), 1, 5, 5},
      {"entry onto a lone opponent without Pouncing", board(1, {{2, 1, 5}}, true, false), 1, 5, 0},
      {"entry onto two own pawns", board(1, {{1, 2, 5}, {1, 3, 5}}), 1, 5, 0},
      {"entry onto an own pawn without Blocking", board(1, {{1, 2, 5}}, false), 1, 5, 0},
      {"entry onto a lone partner captures it too", teamGame(board(1, {{2, 1, 5}})), 1, 5, 5},
      {"Team Game: landing on a partner", teamGame(board(1, {{1, 1, 10}, {2, 1, 13}})), 1, 3, 0},
      {"Team Game: landing on an opponent", teamGame(board(1, {{1, 1, 10}, {3, 1, 13}})), 1, 3, 13},
      {"a turn's block re-forming off a safe square",
       blockOf1And2(board(1, {{1, 1, 43}, {1, 2, 40}})), 2, 3, 0},
      {"a turn's block re-forming on a safe square",
       blockOf1And2(board(1, {{1, 1, 46}, {1, 2, 40}})), 2, 6, 46},
      {"another own pawn joining off a safe square",
       blockOf1And2(board(1, {{1, 1, 43}, {1, 2, 40}, {1, 3, 40}})), 3, 3, 43},
  };
  // The case name goes into the failure message.
  for (const auto& c : cases) {
    EXPECT_EQ(play::markerTarget(c.state, c.pawn, c.value), c.target) << c.what;
  }
  // The one-click entry follows the same judgement.
  play::GameState blocked = board(1, {{2, 1, 5}, {2, 2, 5}});
  blocked.dice = {5, 2};
  EXPECT_EQ(play::entryOption(blocked, 1), std::nullopt);
  blocked.position(2, 2) = 0;
  EXPECT_EQ(play::entryOption(blocked, 1), 1);
}

TEST(TargetMarkers, MovablePawnsAreThoseWithAnOffer) {
  // Seat 1 holds a 3: pawn 1 may move, pawn 2 is stopped by a block, pawn 3 sits on its goal and
  // pawn 4 needs a 5 to enter, which a 3 and a 2 together give.
  play::GameState state = board(1, {{1, 1, 10}, {1, 2, 20}, {2, 1, 22}, {2, 2, 22}, {1, 3, 97}});
  state.dice = {3, 0};
  EXPECT_EQ(play::movablePawns(state), (std::array<bool, 4>{true, false, false, false}));
  state.dice = {3, 2};
  EXPECT_EQ(play::movablePawns(state), (std::array<bool, 4>{true, false, false, true}));
  // Seat 5 owns no pawns, so none is movable whatever the dice.
  state.ownSlot = 5;
  EXPECT_EQ(play::movablePawns(state), (std::array<bool, 4>{}));
}

}  // namespace
