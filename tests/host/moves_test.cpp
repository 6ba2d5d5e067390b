// Rolling and moving: values spent, refusals, captures, bonuses and the notices of a move.

#include <gtest/gtest.h>

#include "host/moves.h"
#include "host_fixture.h"

namespace host::test {
namespace {

using protocol::Refusal;
using Strings = std::vector<std::string>;

GameState pouncingGame() {
  GameState game;
  game.rules.pouncing = true;
  return game;
}

TEST(Moves, Options9And10FreeTheirBonusBeforeTheMoveIsJudged) {
  GameState game = pouncingGame();
  game.pawns.place(1, 1, 10);
  game.pawns.place(2, 1, 30);
  game.values.captureBonus = {20, 20, 0};
  const MoveOutcome outcome = executeMove(game, 1, 9, 1);
  EXPECT_FALSE(outcome.refusal);
  EXPECT_EQ(outcome.landing, 30);
  EXPECT_EQ(outcome.captured.seat, 2);
  // The capture's new bonus went where the spent one was.
  EXPECT_EQ(game.values.captureBonus, (std::array<int, 3>{20, 20, 0}));
  EXPECT_EQ(game.pawns.position(2, 1), kStartArea);
}

TEST(Moves, ARefusedMoveSpendsNothing) {
  GameState game = pouncingGame();
  game.pawns.place(1, 1, 10);
  game.pawns.place(3, 1, 20);
  game.pawns.place(3, 2, 20);  // a block
  game.values.die1 = 6;
  game.values.die2 = 4;
  game.values.captureBonus = {0, 0, 20};
  game.seats[1].progress = 6;
  for (int option : {10, 3}) {
    EXPECT_EQ(executeMove(game, 1, option, 1).refusal, Refusal::NotValid) << "option " << option;
    EXPECT_EQ(game.values.captureBonus, (std::array<int, 3>{0, 0, 20}));
    EXPECT_EQ(game.values.die1, 6);
    EXPECT_EQ(game.values.die2, 4);
    EXPECT_EQ(game.seats[1].progress, 6);
    EXPECT_EQ(game.pawns.position(1, 1), 10);
  }
}

TEST(Moves, RefusalCodesForMissingValuesAndBadFields) {
  GameState game;
  game.pawns.place(1, 1, 10);
  game.values.die2 = 4;
  EXPECT_EQ(executeMove(game, 1, 3, 1).refusal, Refusal::DieUsed);  // die 1 already used
  EXPECT_EQ(executeMove(game, 1, 1, 1).refusal, Refusal::DieUsed);
  EXPECT_EQ(executeMove(game, 1, 5, 1).refusal, Refusal::NoBonus);    // no home bonus
  EXPECT_EQ(executeMove(game, 1, 8, 1).refusal, Refusal::NoBonus);    // no doubles extras
  EXPECT_EQ(executeMove(game, 1, 13, 1).refusal, Refusal::NotValid);  // no such option
  EXPECT_EQ(executeMove(game, 1, 2, 5).refusal, Refusal::NotValid);   // no such pawn
  // A 4 does not bring a pawn out.
  EXPECT_EQ(executeMove(game, 1, 2, 2).refusal, Refusal::NotValid);
  EXPECT_FALSE(executeMove(game, 1, 2, 1).refusal);
  EXPECT_EQ(game.values.die2, 0);
}

TEST(Moves, MoreMovesAreJudgedWithTheCapturedPawnAlreadyHome) {
  GameState game = pouncingGame();
  game.pawns.place(1, 1, 24);
  game.pawns.place(1, 2, 25);
  game.pawns.place(2, 1, 28);
  game.pawns.place(3, 1, 34);  // on a safe square: no landing there for pawn 2
  game.values.die1 = 3;
  game.values.die2 = 6;
  const MoveOutcome outcome = executeMove(game, 1, 1, 2);
  EXPECT_EQ(outcome.landing, 28);
  // Pawn 1 may still pass 28 with the 6: the captured pawn is not half of a block there.
  EXPECT_TRUE(outcome.moreMoves);
  EXPECT_EQ(game.capture.seat, 0);
}

TEST(Moves, ReachingTheGoalEarnsAHomeBonus) {
  GameState game;
  game.pawns.place(1, 1, 75);
  game.values.die1 = 1;
  game.values.homeBonus = {10, 10, 10};
  game.seats[1].passed = true;
  const MoveOutcome outcome = executeMove(game, 1, 1, 1);
  EXPECT_EQ(outcome.landing, 97);
  EXPECT_EQ(game.values.homeBonus, (std::array<int, 3>{10, 10, 10}));
  game.values.homeBonus = {0, 10, 0};
  game.pawns.place(1, 2, 74);
  game.values.die2 = 2;
  executeMove(game, 1, 2, 2);
  EXPECT_EQ(game.values.homeBonus, (std::array<int, 3>{10, 10, 0}));
  EXPECT_EQ(game.seats[1].progress, 3);
  EXPECT_FALSE(game.seats[1].passed);
}

TEST(Moves, SendingBackCostsTheStepsReallyMade) {
  GameState game;
  game.pawns.place(1, 1, 40);
  game.pawns.place(1, 2, 70);  // second square of the home column
  game.seats[1].progress = 37 + 66;
  returnToStart(game, 1, 1);
  EXPECT_EQ(game.seats[1].progress, 2 + 66);
  returnToStart(game, 1, 2);
  EXPECT_EQ(game.seats[1].progress, 2 + 1);
}

TEST(Moves, FarthestPawnOnTheTrack) {
  GameState game;
  EXPECT_EQ(findclosestpawn(game, 2), 0);
  game.pawns.place(2, 1, 39);  // on its entry square: no way come
  EXPECT_EQ(findclosestpawn(game, 2), 0);
  game.pawns.place(2, 2, 60);
  game.pawns.place(2, 3, 10);  // past 68: farther
  game.pawns.place(2, 4, 85);  // home column: never taken
  EXPECT_EQ(findclosestpawn(game, 2), 3);
  game.pawns.place(2, 2, 10);
  EXPECT_EQ(findclosestpawn(game, 2), 2);
}

class Rolls : public HostTest {
 protected:
  void SetUp() override {
    for (const char* name : {"Ann", "Bob", "Cid", "Dee", "Spy"}) join(name);
  }
  void move(int seat, int option, int pawn) {
    request(seat, "CMD_moveit+" + std::to_string(seat) + "+" + std::to_string(option) + "+" +
                      std::to_string(pawn) + "+");
  }
};

TEST_F(Rolls, RefusalsGoToTheSeatsOwnUserOnlyAndChangeNothing) {
  startGame("0+0+0+0+0+0+0+", 1);
  move(1, 1, 1);
  roll(1, 5, 3);
  roll(1, 6, 6);
  EXPECT_EQ(game().values.die1, 5);
  move(1, 1, 1);
  move(1, 3, 2);
  move(1, 5, 1);
  move(1, 2, 2);
  move(1, 13, 1);
  move(1, 2, 9);
  move(3, 2, 1);  // not its turn: no answer
  EXPECT_EQ(sentTo(1, {"CMD_aerror"}),
            (Strings{"CMD_aerror+1+2+", "CMD_aerror+1+1+", "CMD_aerror+1+3+", "CMD_aerror+1+4+",
                     "CMD_aerror+1+5+", "CMD_aerror+1+5+", "CMD_aerror+1+5+"}));
  for (int slot = 2; slot <= 5; ++slot) EXPECT_TRUE(sentTo(slot, {"CMD_aerror"}).empty());
  EXPECT_EQ(game().values.die2, 3);
  EXPECT_EQ(game().phase, TurnPhase::Move);
  EXPECT_EQ(game().seats[1].progress, 1);
}

TEST_F(Rolls, ACaptureIsAnnouncedAfterTheMoveAndOnlyTheMoverHearsItMayGoOn) {
  host.tempsockDisconnect(3);
  host.tempsockDisconnect(4);  // seats 1 and 2 play; slot 5 watches
  startGame("0+0+0+1+0+0+0+", 2);
  // Seat 2 walks one pawn to square 5, seat 1's entry square: 34 steps.
  roll(2, 5, 5);
  for (int option : {1, 2, 6, 7}) move(2, option, 1);
  clock.advance(kTurnDelayMs);
  roll(2, 3, 3);
  for (int option : {1, 2, 6, 7}) move(2, option, 1);
  clock.advance(kTurnDelayMs);
  roll(2, 3, 4);
  move(2, 1, 1);
  move(2, 2, 1);
  ASSERT_EQ(game().pawns.position(2, 1), 5);
  ASSERT_EQ(game().seats[2].progress, 35);
  ASSERT_TRUE(runUntil([&] { return game().seatToMove == 1; }));

  roll(1, 5, 1);
  clearSent();
  move(1, 1, 1);  // enters on 5 and captures
  EXPECT_EQ(sentTo(1),
            (Strings{"CMD_movehim+1+1+1+5+1+20+0+0+0+0+0+0+0+t+", "CMD_sendback+1+2+1+1+"}));
  for (int slot : {2, 5}) {
    EXPECT_EQ(sentTo(slot),
              (Strings{"CMD_movehim+1+1+1+5+1+20+0+0+0+0+0+0+0+f+", "CMD_sendback+1+2+1+1+"}));
  }
  EXPECT_EQ(game().pawns.position(2, 1), kStartArea);
}

}  // namespace
}  // namespace host::test
