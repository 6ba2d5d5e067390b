// Game start, turn order, doubles, the Block Limit, passing and winning.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/turn_order.h"
#include "host_fixture.h"

namespace host::test {
namespace {

using Strings = std::vector<std::string>;

// Fixed draws for two seeds, so any change to the generator shows up here. seed() no longer
// reports 1 after the draws: it returns the generator's current value.
TEST(RandomGenerator, FirstDrawsForKnownSeeds) {
  RandomGenerator one(1);
  EXPECT_EQ(one.draw(6), 0);
  EXPECT_EQ(one.draw(6), 5);
  EXPECT_EQ(one.draw(4), 0);
  EXPECT_EQ(one.draw(6), 1);
  EXPECT_EQ(one.draw(6), 4);
  EXPECT_EQ(one.seed(), 2884733762u);
  RandomGenerator other(0xDEADBEEF);
  for (int face : {3, 2, 4, 4, 6}) EXPECT_EQ(other.die(), face);
}

// With a Team Game or Full Game all four seats play whatever is connected. Otherwise a connected
// seat 3 adds seat 3, and a connected seat 4 brings in seat 3 as well. The table keeps the order
// 1, 3, 2, 4, with 0 for seats left out.
TEST(TurnOrder, TableFollowsRulesAndConnectedSeats) {
  struct Case {
    bool team, full, seat3, seat4;
    std::array<int, 4> table;
    bool in3, in4;
  };
  for (const Case& c : std::vector<Case>{{true, false, false, false, {1, 3, 2, 4}, true, true},
                                         {false, true, false, false, {1, 3, 2, 4}, true, true},
                                         {false, false, false, false, {1, 2, 0, 0}, false, false},
                                         {false, false, true, false, {1, 3, 2, 0}, true, false},
                                         {false, false, false, true, {1, 3, 2, 4}, true, true},
                                         {false, false, true, true, {1, 3, 2, 4}, true, true}}) {
    GameState game;
    game.rules.teamGame = c.team;
    game.rules.fullGame = c.full;
    setturns(game, c.seat3, c.seat4);
    EXPECT_EQ(game.turnTable, c.table);
    EXPECT_EQ(game.seat3InPlay, c.in3);
    EXPECT_EQ(game.seat4InPlay, c.in4);
    EXPECT_EQ(game.seats[3].inGame, c.in3);
    EXPECT_EQ(game.seats[4].inGame, c.in4);
  }
}

// In a plain game the finishing seat is the winner. In a Team Game the code is 0 until both
// partners are home, then 5 for seats 1 and 2 or 6 for seats 3 and 4, whichever partner's seat is
// asked.
TEST(TurnOrder, TeamWinsOnlyWithBothPartnersHome) {
  GameState game;
  const auto finish = [&](int seat) {
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) game.pawns.place(seat, pawn, goalSquare(seat));
  };
  finish(1);
  EXPECT_EQ(winnerCode(game, 1), 1);
  game.rules.teamGame = true;
  EXPECT_EQ(winnerCode(game, 1), 0);
  finish(2);
  EXPECT_EQ(winnerCode(game, 1), 5);
  EXPECT_EQ(winnerCode(game, 2), 5);
  finish(4);
  EXPECT_EQ(winnerCode(game, 4), 0);
  finish(3);
  EXPECT_EQ(winnerCode(game, 3), 6);
}

class Turns : public HostTest {
 protected:
  // Ann takes seat 1 and Bob seat 2 before every test.
  void SetUp() override {
    join("Ann");
    join("Bob");
  }
  void move(int seat, int option, int pawn) {
    request(seat, "CMD_moveit+" + std::to_string(seat) + "+" + std::to_string(option) + "+" +
                      std::to_string(pawn) + "+");
  }
  void pass(int seat) { request(seat, "CMD_playerpass+" + std::to_string(seat) + "+"); }
};

TEST_F(Turns, StartAnnouncesRulesWithTheBlockLimitInForce) {
  clearSent();
  // The requested limit 1 is announced and kept as 2. The second start, with 5 requested under
  // other rules, ends with 0.
  request(1, "CMD_startgame+Ann+1+0+1+0+0+1+0+");
  EXPECT_EQ(sentTo(2)[0], "CMD_startgame+Ann+1+0+1+0+f+f+0+2+0+");
  EXPECT_EQ(game().rules.blockLimit, 2);
  request(1, "CMD_startgame+Ann+0+1+0+1+1+5+0+");
  EXPECT_EQ(sentTo(2, {"CMD_startgame"})[1], "CMD_startgame+Ann+0+1+0+1+t+t+1+0+1+");
  EXPECT_EQ(game().rules.blockLimit, 0);
  // The first "CMD_nextplayer" follows at once.
  EXPECT_EQ(sentTo(2).back().rfind("CMD_nextplayer+", 0), 0u);
}

TEST_F(Turns, DoublesGiveFourMovesAndAnotherRoll) {
  startGame("0+0+1+0+0+0+0+", 1);
  roll(1, 5, 5);
  move(1, 1, 1);  // enters
  move(1, 2, 2);  // enters beside it: a block on the entry square
  move(1, 6, 1);
  move(1, 7, 1);
  // Each movehim carries the seat's running progress: 1 and 2 for the two entries, then 7 and 12
  // after walking five squares twice.
  EXPECT_EQ(sentTo(1),
            (Strings{"CMD_hisdice+1+2+5+5+5+5+0+", "CMD_movehim+1+1+1+5+1+0+0+0+0+0+0+5+5+t+",
                     "CMD_movehim+1+2+2+5+2+0+0+0+0+0+0+5+5+t+",
                     "CMD_movehim+1+6+1+10+7+0+0+0+0+0+0+0+5+t+",
                     "CMD_movehim+1+7+1+15+12+0+0+0+0+0+0+0+0+f+"}));
  EXPECT_EQ(sentTo(2, {"CMD_movehim"})[0], "CMD_movehim+1+1+1+5+1+0+0+0+0+0+0+5+5+f+");
  clearSent();
  // Nothing reaches seat 2 until the full delay has run. Seat 1 then rolls again as the next
  // player, because of the doubles.
  clock.advance(kTurnDelayMs - 1);
  EXPECT_TRUE(sentTo(2).empty());
  clock.advance(1);
  EXPECT_EQ(sentTo(2), (Strings{"CMD_rollagain+1+", "CMD_nextplayer+1+1+"}));
}

struct ThirdDoublesCase {
  bool penalty;
  bool moveOffEntry;
  std::string third;  // what the third doubles bring
};

class ThirdDoubles : public Turns, public testing::WithParamInterface<ThirdDoublesCase> {};

TEST_P(ThirdDoubles, ArePunishedOnlyUnderDoublesPenalty) {
  const ThirdDoublesCase& c = GetParam();
  startGame(std::string(c.penalty ? "1" : "0") + "+1+0+0+0+0+0+", 1);
  roll(1, 5, 5);
  move(1, 1, 1);
  if (c.moveOffEntry) move(1, 2, 1);  // to square 10
  pass(1);
  clock.advance(kTurnDelayMs);
  roll(1, 1, 1);
  pass(1);
  clock.advance(kTurnDelayMs);
  clearSent();
  roll(1, 2, 2);
  // Only one notice is sent: under the penalty, the penalty notice takes the place of CMD_hisdice.
  ASSERT_EQ(sentTo(2).size(), 1u);
  EXPECT_EQ(sentTo(2)[0], c.third);
  // Without the penalty the third doubles are a normal roll and earn another, so seat 1 stays next
  // player.
  if (!c.penalty) pass(1);
  clearSent();
  clock.advance(kTurnDelayMs);
  EXPECT_EQ(sentTo(2).back(), c.penalty ? "CMD_nextplayer+2+1+" : "CMD_nextplayer+1+1+");
  // A pawn left on its entry square stays at 5. One moved to 10 goes back to 0 under the penalty
  // and otherwise stays at 10.
  EXPECT_EQ(game().pawns.position(1, 1), !c.moveOffEntry ? 5 : c.penalty ? 0 : 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThirdDoubles,
    testing::Values(ThirdDoublesCase{true, true, "CMD_gotpenalty+1+1+1+2+2+"},
                    // A pawn on its entry square has come no way at all: nothing to lose.
                    ThirdDoublesCase{true, false, "CMD_gotpenalty+1+0+1+2+2+"},
                    ThirdDoublesCase{false, true, "CMD_hisdice+1+2+2+2+2+2+0+"}));

class BlockLimit : public Turns, public testing::WithParamInterface<int> {
 protected:
  // From the first notice of the kind sent to the slot on: those notices and "CMD_nextplayer".
  Strings turnStart(int slot, std::string_view notice) {
    Strings found = sentTo(slot, {notice, "CMD_nextplayer"});
    const auto first = std::find_if(found.begin(), found.end(),
                                    [&](const std::string& m) { return m.rfind(notice, 0) == 0; });
    return Strings(first, found.end());
  }
};

TEST_P(BlockLimit, WarnsAtTheSecondTurnAndSendsBackAtTheThird) {
  startGame("0+1+1+0+0+" + std::to_string(GetParam()) + "+0+", 1);
  request(2, "CMD_justwatch+2+1");  // Bob watches: the bot plays seat 2, Bob sees everything
  const auto nextTurnOfSeat1 = [&] {
    clearSent();
    // runUntil lets the bot play seat 2 until seat 1 is to roll again.
    ASSERT_TRUE(
        runUntil([&] { return game().seatToMove == 1 && game().phase == TurnPhase::Roll; }));
  };
  roll(1, 5, 5);
  move(1, 1, 1);
  move(1, 2, 2);  // the block forms
  pass(1);
  clock.advance(kTurnDelayMs);  // the extra roll is the same turn
  roll(1, 1, 2);
  pass(1);

  nextTurnOfSeat1();
  // At the first turn after the block formed, neither notice is sent. At the second turn seat 1 is
  // warned, and at the third a pawn is sent back.
  EXPECT_TRUE(sentTo(1, {"CMD_warning", "CMD_gotpenalty1"}).empty());
  roll(1, 1, 2);
  pass(1);

  nextTurnOfSeat1();
  EXPECT_EQ(turnStart(1, "CMD_warning"), (Strings{"CMD_warning+1+1+2+", "CMD_nextplayer+1+1+"}));
  // The warning goes to seat 1 alone, while the send-back below also reaches Bob's slot.
  EXPECT_TRUE(sentTo(2, {"CMD_warning"}).empty());
  roll(1, 1, 2);
  pass(1);

  nextTurnOfSeat1();
  EXPECT_EQ(turnStart(2, "CMD_gotpenalty1"),
            (Strings{"CMD_gotpenalty1+1+1+2+", "CMD_nextplayer+1+1+"}));
  // Pawn 1 of the block goes back to the start area, and pawn 2 stays on the entry square.
  EXPECT_EQ(game().pawns.position(1, 1), 0);
  EXPECT_EQ(game().pawns.position(1, 2), 5);
}

// Limits 1 and 2 must give exactly the same turns.
INSTANTIATE_TEST_SUITE_P(LimitOneIsPlayedAsTwo, BlockLimit, testing::Values(1, 2));

TEST_F(Turns, PassingOnlyAfterRollingAndOfferedOnlyOnceWithoutAMove) {
  startGame("0+1+0+0+0+0+0+", 1);
  const auto turnOfBob = [&] {
    clock.advance(kTurnDelayMs);
    roll(2, 1, 2);  // no pawn out: no moves
    clock.advance(kTurnDelayMs);
  };
  pass(1);  // not rolled yet
  pass(2);  // not its turn
  EXPECT_TRUE(sentTo(2).empty());
  roll(1, 5, 3);
  // The last field offers a pass: 1 here, 0 after a pass with no move since, and 1 again once a
  // pawn has moved.
  EXPECT_EQ(sentTo(2).back(), "CMD_hisdice+1+2+5+3+0+0+1+");
  pass(1);
  EXPECT_EQ(sentTo(2).back(), "CMD_passing+1+");
  move(1, 1, 4);  // the pass gave up the rest of the turn
  EXPECT_TRUE(sentTo(2, {"CMD_movehim"}).empty());
  clock.advance(kTurnDelayMs);
  EXPECT_EQ(sentTo(2).back(), "CMD_nextplayer+2+1+");

  turnOfBob();
  roll(1, 5, 3);
  EXPECT_EQ(sentTo(2).back(), "CMD_hisdice+1+2+5+3+0+0+0+");  // passed, no move since
  pass(1);                                                    // still accepted when asked for
  EXPECT_EQ(sentTo(2).back(), "CMD_passing+1+");

  turnOfBob();
  roll(1, 5, 3);
  EXPECT_EQ(sentTo(2).back(), "CMD_hisdice+1+2+5+3+0+0+0+");
  move(1, 1, 4);
  move(1, 2, 4);
  turnOfBob();
  roll(1, 1, 2);
  EXPECT_EQ(sentTo(2, {"CMD_hisdice"}).back(), "CMD_hisdice+1+2+1+2+0+0+1+");  // moved since
}

TEST_F(Turns, PassingIsIgnoredWhenTheRulesForbidIt) {
  startGame("0+0+0+0+0+0+0+", 1);
  roll(1, 5, 3);
  clearSent();
  pass(1);
  // A forbidden pass sends no notice at all and leaves the seat still to move.
  EXPECT_TRUE(outbox.sent.empty());
  EXPECT_EQ(game().phase, TurnPhase::Move);
}

TEST_F(Turns, ARestartForgetsTheOldGamesPendingTurn) {
  startGame("0+0+0+0+0+0+0+", 1);
  roll(1, 1, 2);  // no pawn out: no moves, the turn timer runs
  ASSERT_TRUE(clock.isRunning(TimerId::Turn));
  // The restart must drop the old game's turn timer: after the full delay seat 1 is still to roll,
  // not handed on.
  startGame("0+0+0+0+0+0+0+", 1);
  clock.advance(kTurnDelayMs);
  EXPECT_EQ(game().seatToMove, 1);
  EXPECT_EQ(game().phase, TurnPhase::Roll);
}

}  // namespace
}  // namespace host::test
