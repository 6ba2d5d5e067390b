// Turn notices: the seat to move, the roll, passes, penalties and the Block Limit warning.
#include "window/board_geometry.h"
#include "window/game_board_fixture.h"
#include "window/target_markers.h"

namespace {

using play::BoardView;

TEST_F(GameBoardFixture, NextPlayerOpensTheTurnInTheSeatsCorner) {
  const std::array<std::array<QPoint, 2>, 4> corners{{{QPoint{84, 35}, QPoint{120, 35}},
                                                      {QPoint{356, 427}, QPoint{392, 427}},
                                                      {QPoint{340, 19}, QPoint{376, 19}},
                                                      {QPoint{92, 451}, QPoint{128, 451}}}};
  for (int seat = 1; seat <= 4; ++seat) {
    // Leftovers of the turn before: a roll, markers, a bonus, a pass button, a refusal.
    board.hisdice("1+2+6+6+6+6+1+");
    board.view().marker(2) = {true, QRect(10, 10, 51, 22), 1, 3};
    board.view().error.visible = true;
    board.getnextplayer(std::to_string(seat) + "+1+");
    EXPECT_EQ(state().seatToMove, seat);
    EXPECT_EQ(state().turnPhase, play::TurnPhase::Roll);
    EXPECT_FALSE(state().mayMove);
    EXPECT_EQ(state().dice, (std::array<int, 2>{6, 6}));  // kept until the own seat's next roll
    EXPECT_EQ(view().dice[0].face, 1);
    EXPECT_EQ(view().dice[1].face, 1);
    EXPECT_EQ(view().dice[0].place, corners[seat - 1][0]);
    EXPECT_EQ(view().dice[1].place, corners[seat - 1][1]);
    for (int s = 1; s <= 4; ++s) {
      EXPECT_EQ(view().seat(s).turnFrame, s == seat);
      EXPECT_FALSE(view().seat(s).passButton);
    }
    for (int n = 1; n <= 8; ++n) {
      EXPECT_FALSE(view().bonus(n).visible);
      EXPECT_EQ(state().bonus(n), 0);
    }
    EXPECT_FALSE(view().marker(2).visible);
    EXPECT_FALSE(view().error.visible);
  }
  // Any other phase leaves the dice where they lie.
  const QPoint before = view().dice[0].place;
  board.getnextplayer("2+0+");
  EXPECT_EQ(view().dice[0].place, before);
  EXPECT_EQ(view().dice[0].face, 1);
}

TEST_F(GameBoardFixture, ARollShowsTheDiceAndLetsOnlyTheOwnSeatMove) {
  board.setRandom([](int n) { return n / 2; });
  board.hisdice("2+2+3+4+0+0+1+");
  EXPECT_EQ(view().dice[0].face, 3);
  EXPECT_EQ(view().dice[1].face, 4);
  EXPECT_EQ(view().dice[0].place, QPoint(201, 218));
  EXPECT_EQ(view().dice[1].place, QPoint(235, 218));
  EXPECT_FALSE(state().mayMove);
  EXPECT_EQ(state().dice, (std::array<int, 2>{0, 0}));
  EXPECT_FALSE(view().seat(2).passButton);

  board.hisdice("1+2+5+5+5+5+1+");
  EXPECT_TRUE(state().mayMove);
  EXPECT_EQ(state().turnPhase, play::TurnPhase::Move);
  EXPECT_EQ(state().dice, (std::array<int, 2>{5, 5}));
  EXPECT_TRUE(view().seat(1).passButton);
  // Two more die faces below the dice.
  EXPECT_TRUE(view().bonus(play::kDoublesExtra1).visible);
  EXPECT_EQ(view().bonus(play::kDoublesExtra2).face, 5);
  EXPECT_EQ(state().bonus(play::kDoublesExtra1), 5);

  board.hisdice("1+2+2+3+0+0+0+");
  EXPECT_FALSE(view().bonus(play::kDoublesExtra1).visible);
  EXPECT_EQ(view().log, " DOUBLES!");  // stands until a new event text
}

TEST_F(GameBoardFixture, APassHidesTheFirstFourBonusWidgetsAndKeepsTheirValues) {
  board.movehim("1+4+1+9+5+20+20+20+10+10+10+3+3+t+");
  board.view().seat(1).passButton = true;
  board.view().marker(1).visible = true;
  board.passing("1+");
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(view().bonus(n).visible, n > 4) << n;
    EXPECT_GT(state().bonus(n), 0) << n;
  }
  EXPECT_FALSE(view().seat(1).passButton);
  EXPECT_FALSE(view().marker(1).visible);
}

TEST_F(GameBoardFixture, DoublesPenaltySendsThePawnBackAndShowsTheDice) {
  board.movehim("2+4+1+44+10+0+0+0+0+0+0+0+0+f+");
  board.hisdice("1+2+1+2+0+0+0+");  // the own mirror holds 1 and 2
  board.view().seat(2).passButton = true;
  board.gotpenalty("2+1+0+6+6+");
  EXPECT_EQ(state().position(2, 1), 0);
  EXPECT_EQ(view().pawn(2, 1).place, geometry::startSpot(2, 1));
  EXPECT_EQ(view().seat(2).progressWidth, 0);
  EXPECT_FALSE(view().seat(2).passButton);
  EXPECT_EQ(view().dice[0].face, 6);
  EXPECT_EQ(view().dice[1].face, 6);
  EXPECT_EQ(view().bonus(play::kDoublesExtra1).face, 6);
  EXPECT_TRUE(view().bonus(play::kDoublesExtra2).visible);
  // The mirror's dice and the may-move flag stay as they were.
  EXPECT_EQ(state().dice, (std::array<int, 2>{1, 2}));
  EXPECT_TRUE(state().mayMove);

  // Pawn 0: nobody goes back.
  board.movehim("3+4+1+60+10+0+0+0+0+0+0+0+0+f+");
  board.gotpenalty("3+0+7+2+2+");
  EXPECT_EQ(state().position(3, 1), 60);
  EXPECT_EQ(view().seat(3).progressWidth, 5);
}

// A Block Limit penalty breaks a block; the pawn left on the square stands on it again.
TEST_F(GameBoardFixture, LimitPenaltyRecentresThePawnLeftOfTheBlock) {
  board.movehim("1+4+1+10+5+0+0+0+0+0+0+0+0+f+");
  board.movehim("1+4+2+10+5+0+0+0+0+0+0+0+0+f+");
  ASSERT_EQ(view().pawn(1, 2).place, geometry::blockPlace(10));
  board.gotpenalty1("1+1+3+");
  EXPECT_EQ(view().pawn(1, 1).place, geometry::startSpot(1, 1));
  EXPECT_EQ(view().pawn(1, 2).place, geometry::squarePlace(10));
  EXPECT_EQ(view().seat(1).progressWidth, 1);
}

TEST_F(GameBoardFixture, WarningFlashesForTwoSecondsOnTheOwnPawnOnly) {
  board.movehim("1+4+3+20+15+0+0+0+0+0+0+0+0+f+");
  board.warning("2+1+2+");
  EXPECT_FALSE(view().warning.visible);
  EXPECT_FALSE(view().warning.running);

  board.warning("1+3+4+");
  EXPECT_EQ(view().warning.place, view().pawn(1, 3).place);
  EXPECT_TRUE(view().warning.visible);
  std::vector<int> frames;
  while (view().warning.running) {
    board.warningTick();
    frames.push_back(view().warning.frame);
  }
  EXPECT_EQ(frames.size(), 21u);  // stops when the count exceeds 20
  EXPECT_EQ(frames[0], 1);
  EXPECT_EQ(frames[1], 0);
  EXPECT_FALSE(view().warning.visible);
}

// The blocks a turn began with are those standing at its next-player notice; a roll again after
// doubles goes on with the same turn and keeps them, even once the block has been broken.
TEST_F(GameBoardFixture, TurnKeepsItsStartingBlocksThroughARollAgain) {
  board.startthegame("Ann+0+0+1+1+t+t+0+0+");
  board.movehim("1+1+1+40+0+0+0+0+0+0+0+0+0+f+");
  board.movehim("1+1+2+40+0+0+0+0+0+0+0+0+0+f+");
  board.movehim("2+1+1+50+0+0+0+0+0+0+0+0+0+f+");
  board.getnextplayer("1+1+");
  EXPECT_EQ(state().turnStartBlocks, (play::Blockmates{0, 2, 1, 0, 0}));
  board.hisdice("1+2+3+3+3+3+0+");
  board.movehim("1+1+1+43+0+0+0+0+0+0+0+0+0+t+");
  board.rollagain("1+");
  board.getnextplayer("1+1+");
  EXPECT_EQ(state().turnStartBlocks, (play::Blockmates{0, 2, 1, 0, 0}));
  board.hisdice("1+2+3+1+0+0+0+");
  EXPECT_EQ(play::markerTarget(state(), 2, 3), 0);  // would re-form the turn's block on 43
  // Another seat's turn is judged from its own start.
  board.getnextplayer("2+1+");
  EXPECT_EQ(state().turnStartBlocks, (play::Blockmates{}));
}

}  // namespace
