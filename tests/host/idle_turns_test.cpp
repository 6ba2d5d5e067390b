// Idle turns: a seated user who neither rolls, moves nor passes for the idle time has the rest of
// that turn played by the bot, and has the seat back from the next turn.

#include <gtest/gtest.h>

#include "host_fixture.h"

namespace host::test {
namespace {

using Strings = std::vector<std::string>;

constexpr int kIdleMs = 30'000;

class IdleTurns : public HostTest {
 protected:
  void SetUp() override {
    host.setIdleTurn([this] { return idleSeconds; });
    join("Ann");
    join("Bob");
    startGame("0+0+0+0+0+0+0+", 1);  // Ann (seat 1) to roll, Bob (seat 2) next
  }
  void move(int seat, int option, int pawn) {
    request(seat, "CMD_moveit+" + std::to_string(seat) + "+" + std::to_string(option) + "+" +
                      std::to_string(pawn) + "+");
  }
  // The seat's rolls and moves as Bob's window (slot 2) hears them.
  Strings movesOf(int seat) const {
    Strings moves;
    for (const std::string& m : sentTo(2, {"CMD_hisdice", "CMD_movehim", "CMD_nomoves"})) {
      if (m.rfind("CMD_hisdice+" + std::to_string(seat) + "+", 0) == 0 ||
          m.rfind("CMD_movehim+" + std::to_string(seat) + "+", 0) == 0 ||
          m.rfind("CMD_nomoves+" + std::to_string(seat) + "+", 0) == 0) {
        moves.push_back(m);
      }
    }
    return moves;
  }
  bool turnOf(int seat) {
    return runUntil([&] { return game().seatToMove == seat; });
  }

  int idleSeconds = kIdleMs / 1000;
};

TEST_F(IdleTurns, TheBotPlaysTheIdleTurnAndTheUserHasTheNextOne) {
  nextDice(5, 3);
  clock.advance(kIdleMs - 1);
  EXPECT_EQ(game().phase, TurnPhase::Roll);
  clock.advance(1);  // the bot takes the turn over, as it would for an empty seat
  EXPECT_TRUE(clock.isRunning(TimerId::Computer));
  roll(1, 6, 6);  // too late: the turn is the bot's now
  EXPECT_EQ(game().phase, TurnPhase::Roll);
  nextDice(5, 3);
  ASSERT_TRUE(turnOf(2));
  EXPECT_EQ(movesOf(1),
            (Strings{"CMD_hisdice+1+2+5+3+0+0+0+", "CMD_movehim+1+1+4+5+1+0+0+0+0+0+0+0+0+f+",
                     "CMD_movehim+1+2+4+8+4+0+0+0+0+0+0+0+0+f+"}));

  roll(2, 1, 2);  // Bob has no pawn out: no moves
  ASSERT_TRUE(turnOf(1));
  clearSent();
  clock.advance(kIdleMs - 1);  // Ann's seat is hers again: nothing is played for her yet
  EXPECT_TRUE(movesOf(1).empty());
  roll(1, 2, 3);
  EXPECT_EQ(movesOf(1), (Strings{"CMD_hisdice+1+2+2+3+0+0+0+"}));
}

TEST_F(IdleTurns, EachRollOrMoveStartsTheWaitAnewButChatDoesNot) {
  clock.advance(kIdleMs - 1);
  roll(1, 5, 3);
  clock.advance(kIdleMs - 1);
  move(1, 1, 1);  // enters; die 2 is left
  request(1, "CMD_chat+1+back soon|clBlack");
  clock.advance(kIdleMs - 1);
  ASSERT_EQ(movesOf(1).size(), 2u);
  EXPECT_EQ(game().seatToMove, 1);
  clock.advance(1);  // the chat did not count: idle since the move
  ASSERT_TRUE(turnOf(2));
  EXPECT_EQ(movesOf(1).back(), "CMD_movehim+1+2+1+8+4+0+0+0+0+0+0+0+0+f+");
}

TEST_F(IdleTurns, OffMeansNeverAndTheTimeIsReadAsEachWaitBegins) {
  idleSeconds = 0;
  roll(1, 1, 2);  // no pawn out: the turn passes to Bob
  ASSERT_TRUE(turnOf(2));
  clock.advance(3'600'000);
  EXPECT_EQ(game().seatToMove, 2);
  EXPECT_EQ(game().phase, TurnPhase::Roll);
  EXPECT_FALSE(clock.isRunning(TimerId::Idle));

  idleSeconds = 60;
  roll(2, 1, 2);
  ASSERT_TRUE(turnOf(1));
  clock.advance(59'999);
  EXPECT_EQ(game().phase, TurnPhase::Roll);
  clock.advance(1);
  EXPECT_TRUE(clock.isRunning(TimerId::Computer));
}

}  // namespace
}  // namespace host::test
