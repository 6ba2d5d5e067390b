// The bot's choices, and the bot stepping in and out of a seat.

#include <gtest/gtest.h>

#include "host/bot_choices.h"
#include "host_fixture.h"

namespace host::test {
namespace {

GameState seat1With(std::array<int, 4> squares, int die1, int die2) {
  GameState game;
  game.rules.pouncing = true;
  game.rules.blocking = true;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) game.pawns.place(1, pawn, squares[pawn - 1]);
  game.values.die1 = die1;
  game.values.die2 = die2;
  return game;
}

TEST(BotChoices, ExampleGame) {
  GameState game = seat1With({0, 0, 12, 30}, 5, 3);
  // The highest-numbered pawn in the start area comes out with die 1.
  EXPECT_EQ(chooseComputerMove(game, 1), (BotMove{1, 2}));

  game.pawns.place(1, 2, 5);
  game.values.die1 = 0;
  game.pawns.place(4, 1, 33);  // 3 ahead of pawn 4
  game.pawns.place(3, 1, 2);   // "behind" by number for everybody: never aimed at
  EXPECT_EQ(checkforcomputersend(game, 1), (BotMove{2, 4}));
  EXPECT_EQ(chooseComputerMove(game, 1), (BotMove{2, 4}));

  game.pawns.place(4, 1, 0);
  EXPECT_EQ(checkforcomputersend(game, 1), std::nullopt);
  EXPECT_EQ(checkforcomputerhome(game, 1), std::nullopt);
  EXPECT_EQ(chooseComputerMove(game, 1), (BotMove{2, 2}));  // any move: pawn 2 from 5 to 8
}

TEST(BotChoices, EntryUsesTheSumOfTheDice) {
  EXPECT_EQ(chooseComputerMove(seat1With({0, 0, 0, 0}, 2, 3), 1), (BotMove{3, 4}));
  GameState doubles = seat1With({0, 0, 0, 0}, 0, 0);
  doubles.values.doublesExtra = {5, 5};
  EXPECT_EQ(chooseComputerMove(doubles, 1), (BotMove{6, 4}));
}

TEST(BotChoices, NoStartChoiceWhileAnOwnPawnStandsOnTheEntry) {
  GameState game = seat1With({5, 0, 0, 0}, 5, 6);
  EXPECT_EQ(checkforcomputerstart(game, 1), std::nullopt);
  EXPECT_EQ(chooseComputerMove(game, 1), (BotMove{1, 1}));  // moves the pawn on 5 instead

  // When that entry is the only move left, the bot makes it rather than stall its turn.
  game.pawns.place(3, 1, 7);
  game.pawns.place(3, 2, 7);  // a block right in front
  game.values.die2 = 0;
  EXPECT_EQ(checkforcomputermove(game, 1), std::nullopt);
  EXPECT_EQ(chooseComputerMove(game, 1), (BotMove{1, 4}));
  game.rules.blocking = false;  // and with nothing legal at all, no move
  EXPECT_EQ(chooseComputerMove(game, 1), std::nullopt);
}

TEST(BotChoices, HomeChoiceComesBeforeAnyMove) {
  GameState game = seat1With({20, 73, 0, 0}, 4, 3);
  EXPECT_EQ(chooseComputerMove(game, 1), (BotMove{2, 2}));  // 73 + 3 = the goal
  game.pawns.place(1, 2, 74);
  EXPECT_EQ(chooseComputerMove(game, 1), (BotMove{1, 1}));
}

class Bots : public HostTest {};

TEST_F(Bots, AUserTakingTheFreeSeatBeforeThePendingTickKeepsTheTurn) {
  join("Ann");
  startGame("0+0+0+0+0+0+0+", 2);  // seat 2 empty: the bot is to roll
  ASSERT_TRUE(clock.isRunning(TimerId::Computer));
  EXPECT_EQ(host.Sock1Accept(), 2);
  clock.advance(kDefaultBotDelayMs);
  EXPECT_TRUE(sentTo(1, {"CMD_hisdice"}).empty());
  EXPECT_EQ(game().phase, TurnPhase::Roll);
  request(2, loginRequest("2", "Bob"));
  roll(2, 1, 2);
  EXPECT_EQ(sentTo(1, {"CMD_hisdice"}), std::vector<std::string>{"CMD_hisdice+2+2+1+2+0+0+0+"});
}

TEST_F(Bots, TheBotDelayIsReadAtEveryArming) {
  int delay = 1500;
  host.setBotDelay([&] { return delay; });
  join("Ann");
  startGame("0+0+0+0+0+0+0+", 2);
  EXPECT_EQ(clock.interval(TimerId::Computer), 1500);
  delay = 500;
  nextDice(5, 3);
  clock.advance(1500);  // the roll: 250 ms to the first move
  EXPECT_EQ(clock.interval(TimerId::Computer), kFirstBotMoveMs);
  clock.advance(kFirstBotMoveMs);  // enters; die 2 is left, so the next move is armed
  EXPECT_EQ(clock.interval(TimerId::Computer), 500);
}

TEST_F(Bots, ABotRollingDoublesPlaysFourMovesAndRollsAgain) {
  join("Ann");
  startGame("0+0+1+0+0+0+0+", 2);
  nextDice(5, 5);
  ASSERT_TRUE(runUntil([&] { return sentTo(1, {"CMD_rollagain"}).size() == 1; }));
  const auto moves = sentTo(1, {"CMD_movehim"});
  ASSERT_EQ(moves.size(), 4u);
  for (const std::string& m : moves) EXPECT_EQ(m.rfind("CMD_movehim+2+", 0), 0u);
}

}  // namespace
}  // namespace host::test
