/*
 * Tests the host's board geometry and move legality: stepping square by square for each seat,
 * steps counted from each seat's entry, agreement with the positions the window accepts, landing
 * squares under house rules, the bookkeeping oktomoveCommit does, and checkformoves over held die
 * values. Boards are built by placing pawns into a default GameState with chosen HouseRules. The
 * cases named Off use the default rules, and the cases named On turn the rule on through rules().
 */
#include "host/board_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "host/board.h"
#include "host/move_options.h"

namespace host {
namespace {

// One pawn of one seat on one square; pawn numbers count within each seat.
struct Placed {
  int seat;
  int pawn;
  int square;
};

GameState board(std::initializer_list<Placed> pawns, HouseRules rules = {}) {
  GameState game;
  game.rules = rules;
  for (const Placed& p : pawns) game.pawns.place(p.seat, p.pawn, p.square);
  return game;
}

// team defaults to false, so only the team-game cases pass a third argument.
HouseRules rules(bool blocking, bool pouncing, bool team = false) {
  HouseRules r;
  r.blocking = blocking;
  r.pouncing = pouncing;
  r.teamGame = team;
  return r;
}

TEST(Board, StepRuleTurnsEachSeatOffIntoItsOwnColumn) {
  struct Step {
    int seat, from, to;
  };
  // Seat 1 leaves 68 into its column at 69, while the other seats wrap from 68 to 1. Each other
  // seat turns off at its own square: seat 2 from 34 to 83, seat 3 from 51 to 76, seat 4 from 17
  // to 90. Each column's last square leads to that seat's goal (97 for seat 1, 99 for seat 2, 98
  // for seat 3, 100 for seat 4), and squares that are not turn-off squares step by one.
  for (const Step& s : std::vector<Step>{{1, 68, 69},
                                         {2, 68, 1},
                                         {3, 68, 1},
                                         {4, 68, 1},
                                         {2, 34, 83},
                                         {3, 51, 76},
                                         {4, 17, 90},
                                         {1, 75, 97},
                                         {2, 89, 99},
                                         {3, 82, 98},
                                         {4, 96, 100},
                                         {1, 34, 35},
                                         {4, 51, 52}}) {
    EXPECT_EQ(nextSquare(s.seat, s.from), s.to) << "seat " << s.seat << " from " << s.from;
  }
}

TEST(Board, StepsFromEntryFollowTheTrackFormulaThenTheHomeColumn) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    const int entry = entrySquare(seat);
    int onPath = 0;
    for (int square = 1; square <= kLastTrackSquare; ++square) {
      const int steps = stepsFromEntry(seat, square);
      if (steps < 0) continue;
      ++onPath;
      // Steps wrap the 68-square ring. For seat 2, whose entry is 39, square 5 counts 5 + 68 - 39
      // = 34.
      EXPECT_EQ(steps, square >= entry ? square - entry : square + 68 - entry);
    }
    // With 64 of the 68 ring squares on a seat's path, 4 squares are never on it.
    EXPECT_EQ(onPath, 64) << "seat " << seat;  // the entry square and 63 more
    // Step 63 is the last track square, so the next square opens the column and must count 64. For
    // seat 2, step 63 is square 34, and the next square is 83.
    const int columnStart = nextSquare(seat, squareAtStep(seat, 63));
    EXPECT_EQ(stepsFromEntry(seat, columnStart), 64);
    EXPECT_EQ(stepsFromEntry(seat, goalSquare(seat)), kStepsToGoal);
    EXPECT_EQ(stepsFromEntry(seat, kStartArea), -1);
  }
}

// The window takes a position for a seat's pawn only where the host's path of that seat can put
// it; beyond the track, exactly where it can.
TEST(Board, EveryPositionOnASeatsPathIsOneTheWindowAccepts) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    for (int square = 0; square <= kHighestSquare; ++square) {
      // The start area counts as on the path, even though stepsFromEntry gives -1 there.
      const bool onPath = square == kStartArea || stepsFromEntry(seat, square) >= 0;
      // Track squares off this seat's path are not checked; only beyond the track must the
      // window's answer match the path both ways.
      if (onPath || square > kLastTrackSquare) {
        EXPECT_EQ(protocol::isPositionOf(seat, square), onPath)
            << "seat " << seat << " on " << square;
      }
    }
  }
}

struct LegalityCase {
  std::string name;
  GameState game;
  int seat, pawn, value;
  int expected;  // landing square, 0 = not legal
};

class Legality : public testing::TestWithParam<LegalityCase> {};

TEST_P(Legality, LandsWhereTheRulesSay) {
  const LegalityCase& c = GetParam();
  // Each case gives a board, a seat, a pawn and a die value, and the name lambda at the end turns
  // the case name into the test's suffix.
  EXPECT_EQ(oktomove(c.game, c.seat, c.pawn, c.value), c.expected);
}

// Two seat-1 pawns on 40 mark each other as blockmates, with blocking and pouncing on.
GameState blockOn40() {
  GameState game = board({{1, 1, 40}, {1, 2, 40}}, rules(true, true));
  game.seats[1].blockmate[1] = 2;
  game.seats[1].blockmate[2] = 1;
  return game;
}

GameState withPawnMoved(GameState game, int seat, int pawn, int square) {
  game.pawns.place(seat, pawn, square);
  return game;
}

// Worked cases: seat 2 from 30 with 12 takes 4 steps to 34, 7 more through 83 to 89, and then 99.
// With 10 it stops at 88. 75 + 2 overshoots goal 97. A start-area pawn enters only with 5, onto
// its entry (seat 1 on 5, seat 2 on 39, seat 3 on 56). Two pawns on 30 stop seat 1 from passing
// with 5 or landing with 3, while two own pawns on goal 97 do not. A former blockmate may not
// rejoin on 43 but may meet on 46.
INSTANTIATE_TEST_SUITE_P(
    Cases, Legality,
    testing::Values(
        LegalityCase{"Seat1From68IntoColumn", board({{1, 1, 68}}), 1, 1, 1, 69},
        LegalityCase{"Seat2From68RoundTheRing", board({{2, 1, 68}}), 2, 1, 1, 1},
        LegalityCase{"Seat2TurnsOff", board({{2, 1, 34}}), 2, 1, 1, 83},
        LegalityCase{"Seat3TurnsOff", board({{3, 1, 51}}), 3, 1, 1, 76},
        LegalityCase{"Seat4TurnsOff", board({{4, 1, 17}}), 4, 1, 1, 90},
        LegalityCase{"ExactGoal", board({{1, 1, 75}}), 1, 1, 1, 97},
        LegalityCase{"BeyondGoal", board({{1, 1, 75}}), 1, 1, 2, 0},
        LegalityCase{"Seat4Goal", board({{4, 1, 96}}), 4, 1, 1, 100},
        LegalityCase{"PawnOnGoalCannotMove", board({{3, 1, 98}}), 3, 1, 1, 0},
        LegalityCase{"LongMoveOntoGoal", board({{2, 1, 30}}), 2, 1, 12, 99},
        LegalityCase{"BonusIntoColumn", board({{2, 1, 30}}), 2, 1, 10, 88},
        LegalityCase{"EnterWithFive", board({}), 3, 2, 5, 56},
        LegalityCase{"NoEntryWithSix", board({}), 3, 2, 6, 0},
        LegalityCase{"BlockOnPath", board({{2, 1, 30}, {4, 2, 30}, {1, 1, 27}}), 1, 1, 5, 0},
        LegalityCase{"BlockOnLanding", board({{2, 1, 30}, {4, 2, 30}, {1, 1, 27}}), 1, 1, 3, 0},
        LegalityCase{"OwnBlockStopsOwner",
                     board({{1, 2, 30}, {1, 3, 30}, {1, 1, 27}}, rules(true, false)), 1, 1, 4, 0},
        LegalityCase{"GoalHoldsAny", board({{1, 2, 97}, {1, 3, 97}, {1, 1, 74}}), 1, 1, 2, 97},
        LegalityCase{"OwnPawnBlockingOff", board({{1, 1, 27}, {1, 2, 30}}), 1, 1, 3, 0},
        LegalityCase{"OwnPawnBlockingOn", board({{1, 1, 27}, {1, 2, 30}}, rules(true, false)), 1, 1,
                     3, 30},
        LegalityCase{"OpponentPouncingOff", board({{1, 1, 27}, {2, 1, 30}}), 1, 1, 3, 0},
        LegalityCase{"OpponentPouncingOn", board({{1, 1, 27}, {2, 1, 30}}, rules(false, true)), 1,
                     1, 3, 30},
        LegalityCase{"OpponentOnSafeSquare", board({{1, 1, 9}, {2, 1, 12}}, rules(true, true)), 1,
                     1, 3, 0},
        LegalityCase{"OwnOnSafeSquareBlockingOn",
                     board({{1, 1, 9}, {1, 2, 12}}, rules(true, false)), 1, 1, 3, 12},
        LegalityCase{"OwnOnSafeSquareBlockingOff", board({{1, 1, 9}, {1, 2, 12}}), 1, 1, 3, 0},
        LegalityCase{"EntryOntoOwnBlockingOn", board({{2, 1, 39}}, rules(true, false)), 2, 2, 5,
                     39},
        LegalityCase{"EntryOntoOwnBlockingOff", board({{2, 1, 39}}), 2, 2, 5, 0},
        LegalityCase{"EntryOntoTwoOwn", board({{2, 1, 39}, {2, 3, 39}}, rules(true, true)), 2, 2, 5,
                     0},
        LegalityCase{"EntryCapturesLoneOpponent", board({{3, 1, 39}}, rules(false, true)), 2, 1, 5,
                     39},
        LegalityCase{"EntryPouncingOff", board({{3, 1, 39}}), 2, 1, 5, 0},
        LegalityCase{"EntryOntoOpponentBlock", board({{3, 1, 39}, {3, 2, 39}}, rules(true, true)),
                     2, 1, 5, 0},
        LegalityCase{"BlockmateMayNotReform", withPawnMoved(blockOn40(), 1, 1, 43), 1, 2, 3, 0},
        LegalityCase{"BlockmateMayMeetOnSafe", withPawnMoved(blockOn40(), 1, 1, 46), 1, 2, 6, 46},
        LegalityCase{"PartnerNotLandedOn",
                     board({{1, 1, 27}, {2, 1, 30}}, rules(false, true, true)), 1, 1, 3, 0},
        LegalityCase{"PartnerCapturedOnEntry", board({{2, 1, 5}}, rules(false, true, true)), 1, 1,
                     5, 5},
        LegalityCase{"OpponentLandedOnInTeamGame",
                     board({{1, 1, 27}, {3, 1, 30}}, rules(false, true, true)), 1, 1, 3, 30}),
    [](const testing::TestParamInfo<LegalityCase>& info) { return info.param.name; });

// One capture fills the first empty bonus, so {20,0,20} becomes {20,20,20}. Progress grows by the
// 3 moved, and the capture names the seat-2 pawn on 30.
TEST(Legality, CommitRecordsCaptureBonusAndProgress) {
  GameState game = board({{1, 1, 27}, {2, 3, 30}}, rules(false, true));
  game.values.captureBonus = {20, 0, 20};
  EXPECT_EQ(oktomoveCommit(game, 1, 1, 3), 30);
  EXPECT_EQ(game.capture.seat, 2);
  EXPECT_EQ(game.capture.pawn, 3);
  EXPECT_EQ(game.values.captureBonus, (std::array<int, 3>{20, 20, 20}));
  EXPECT_EQ(game.seats[1].progress, 3);
  // The pawns themselves are the caller's to move.
  EXPECT_EQ(game.pawns.position(1, 1), 27);

  // A fourth capture has no empty bonus left and lands on the third.
  game.values.captureBonus = {20, 20, 10};
  game.pawns.place(1, 1, 27);
  EXPECT_EQ(oktomoveCommit(game, 1, 1, 3), 30);
  EXPECT_EQ(game.values.captureBonus, (std::array<int, 3>{20, 20, 20}));
}

TEST(Legality, CommitOfAnEntryCountsOne) {
  GameState game = board({{4, 1, 22}}, rules(false, true));
  EXPECT_EQ(oktomoveCommit(game, 4, 2, 5), 0);  // Blocking off: own pawn on the entry
  // Seat 1 enters onto the empty square 5. Progress counts 1 for the entry rather than the die
  // value 5, and no capture is recorded.
  EXPECT_EQ(oktomoveCommit(game, 1, 2, 5), 5);
  EXPECT_EQ(game.seats[1].progress, 1);
  EXPECT_EQ(game.capture.seat, 0);
}

TEST(Legality, RefusedCommitChangesNothing) {
  // With blocking on, the two seat-2 pawns on 30 make a block, so the move from 27 by 3 is refused
  // and the state set before the commit must survive untouched.
  GameState game = board({{1, 1, 27}, {2, 3, 30}, {2, 4, 30}}, rules(true, true));
  game.values.captureBonus = {20, 0, 0};
  game.seats[1].progress = 23;
  EXPECT_EQ(oktomoveCommit(game, 1, 1, 3), 0);
  EXPECT_EQ(game.seats[1].progress, 23);
  EXPECT_EQ(game.values.captureBonus, (std::array<int, 3>{20, 0, 0}));
  EXPECT_EQ(game.capture.seat, 0);
}

TEST(Legality, CheckformovesLooksAtEveryHeldValue) {
  // A pawn on 27 with a block on 30 in front of it; the other pawns wait for a 5.
  GameState game = board({{1, 1, 27}, {2, 1, 30}, {2, 2, 30}}, rules(true, true));
  EXPECT_FALSE(checkformoves(game, 1));  // nothing held
  // die1 4 with doublesExtra {1,1}: moves of 1 and 2 land on 28 and 29, in front of the block on
  // 30.
  game.values.die1 = 4;
  game.values.doublesExtra = {1, 1};
  EXPECT_TRUE(checkformoves(game, 1));  // 1 and 1+1 are short of the block
  game.values.doublesExtra = {};
  EXPECT_FALSE(checkformoves(game, 1));  // 4 would cross the block
  // A bonus of 10 would cross the block as well.
  game.values.homeBonus[2] = 10;
  EXPECT_FALSE(checkformoves(game, 1));
  // A die of 1 gives the step from 27 to 28.
  game.values.die2 = 1;
  EXPECT_TRUE(checkformoves(game, 1));
  // Only the entry square is free for a start-area pawn; a sum of 5 brings it out.
  GameState start = board({});
  // Seat 3 has no pawns placed, so each of its pawns is in the start area. Neither 2 nor 3 alone
  // is 5, but their sum is; with 2 and 4, no single value or sum makes 5.
  start.values.die1 = 2;
  start.values.die2 = 3;
  EXPECT_TRUE(checkformoves(start, 3));
  start.values.die2 = 4;
  EXPECT_FALSE(checkformoves(start, 3));
}

}  // namespace
}  // namespace host
