// Move notices: used dice, bonus widgets, progress, the more-moves flag, and where the pawns go.
#include "window/board_geometry.h"
#include "window/game_board_fixture.h"

#include <string>

namespace {

std::string move(int seat, int option, int pawn, int position,
                 const char* tail = "0+0+0+0+0+0+0+0+f+") {
  return std::to_string(seat) + "+" + std::to_string(option) + "+" + std::to_string(pawn) + "+" +
         std::to_string(position) + "+7+" + tail;
}

TEST_F(GameBoardFixture, AMoveUsesItsDiceAndShowsTheBonusesItReports) {
  struct Case {
    int option;
    std::array<int, 2> dice;
    std::array<int, 2> faces;
  };
  for (const Case& c : {Case{1, {0, 4}, {0, 4}}, Case{2, {3, 0}, {3, 0}}, Case{3, {0, 0}, {0, 0}},
                        Case{4, {3, 4}, {3, 4}}, Case{12, {3, 4}, {3, 4}}}) {
    board.hisdice("1+2+3+4+0+0+0+");
    board.view().marker(c.option <= 2 ? c.option : 1) = {true, QRect(5, 5, 22, 51), 1, 2};
    board.movehim(move(1, c.option, 1, 9));
    EXPECT_EQ(state().dice, c.dice) << "option " << c.option;
    EXPECT_EQ(view().dice[0].face, c.faces[0]) << "option " << c.option;
    EXPECT_EQ(view().dice[1].face, c.faces[1]) << "option " << c.option;
    if (c.option <= 3) {
      EXPECT_FALSE(view().marker(c.option <= 2 ? c.option : 1).visible) << "option " << c.option;
    }
  }

  // Capture 1-3, home 1-3, doubles extra 1-2 go to widgets 1, 5, 6, 2, 7, 8, 3, 4.
  board.movehim(move(2, 5, 1, 44, "20+0+20+10+10+0+4+0+t+"));
  const std::array<int, 8> values{20, 10, 4, 0, 0, 20, 10, 0};
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(state().bonus(n), values[n - 1]) << n;
    EXPECT_EQ(view().bonus(n).visible, values[n - 1] > 0) << n;
  }
  EXPECT_EQ(view().bonus(play::kDoublesExtra1).face, 4);
  EXPECT_EQ(view().seat(2).progressWidth, 3);  // 7 div 2
  EXPECT_EQ(state().position(2, 1), 44);
}

TEST_F(GameBoardFixture, OnlyATrueMoreMovesFlagLetsTheSeatMoveAgain) {
  for (const char* flag : {"f+", "", "x+", "true+", "t+"}) {
    board.getnextplayer("1+1+");
    board.movehim(move(1, 4, 1, 9, "0+0+0+0+0+0+0+0+") + flag);
    EXPECT_EQ(state().mayMove, flag[0] == 't') << flag;
  }
}

// A pawn joining its own seat's pawn is drawn beside it (vertical squares) or above it
// (horizontal ones); when the block breaks, the pawn left behind is centred again. Pawns of
// other seats never cause an offset, and the goal spots never take one.
TEST_F(GameBoardFixture, BlocksAreDrawnOffsetAndLonePawnsCentred) {
  using geometry::blockPlace;
  using geometry::squarePlace;
  board.movehim(move(1, 4, 1, 30));
  board.movehim(move(1, 4, 2, 30));
  EXPECT_EQ(view().pawn(1, 1).place, squarePlace(30));
  EXPECT_EQ(view().pawn(1, 2).place, squarePlace(30) + QPoint(-16, 0));
  board.movehim(move(1, 4, 1, 35));
  EXPECT_EQ(view().pawn(1, 2).place, squarePlace(30));

  board.movehim(move(2, 4, 1, 12));
  board.movehim(move(2, 4, 2, 12));
  EXPECT_EQ(view().pawn(2, 2).place, squarePlace(12) + QPoint(-4, -17));
  EXPECT_EQ(view().pawn(2, 2).place, blockPlace(12));

  board.movehim(move(3, 4, 1, 35));  // seat 1's pawn already stands there
  EXPECT_EQ(view().pawn(3, 1).place, squarePlace(35));

  board.movehim(move(4, 4, 1, 100));
  board.movehim(move(4, 4, 2, 100));
  EXPECT_EQ(view().pawn(4, 1).place, geometry::goalSpot(4, 1));
  EXPECT_EQ(view().pawn(4, 2).place, geometry::goalSpot(4, 2));
}

TEST_F(GameBoardFixture, ACapturedPawnGoesBackToItsStartSpot) {
  board.movehim(move(3, 4, 2, 40));
  board.movehim(move(1, 4, 1, 40));
  board.sendback("1+3+2+4+");
  EXPECT_EQ(state().position(3, 2), 0);
  EXPECT_EQ(view().pawn(3, 2).place, geometry::startSpot(3, 2));
  EXPECT_EQ(view().seat(3).progressWidth, 2);
  EXPECT_EQ(view().pawn(1, 1).place, geometry::squarePlace(40));
}

}  // namespace
