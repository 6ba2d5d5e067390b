/*
 * Checks the board geometry against literal expectations. It covers the coordinates setboard fills
 * in, which squares are vertical, and the cell and marker rectangles. It also checks where a pawn
 * stands for a seat, pawn and position, and how pawns sharing a square are offset into blocks.
 * Positions are 0 for the start area, 1 to 68 around the track, 69 to 96 for four seven-square
 * home columns and 97 to 100 for the goals. A block's second pawn moves 16 left on a vertical
 * square, or 4 left and 17 up on a horizontal one.
 */
#include "window/board_geometry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace geometry;

namespace {

// The square table as runs: first square, then each square's Left and Top in order.
struct SquareRun {
  int first;
  std::vector<int> lefts;
  std::vector<int> tops;
};

// Runs follow the track: 1–8 run down toward the centre at x 192 and 9–16 run leftwards. The
// single squares 17, 34, 51 and 68 sit at the middle of each outer edge. The home columns 69–75,
// 76–82, 83–89 and 90–96 lead inward. The total is 8 × 8 + 4 + 4 × 7 = 96.
const std::vector<SquareRun> kRuns{
    {1, {192}, {3, 25, 47, 69, 91, 113, 135, 157}},
    {9, {161, 139, 117, 95, 73, 51, 29, 7}, {192}},
    {17, {7}, {242}},
    {18, {7, 29, 51, 73, 95, 117, 139, 161}, {292}},
    {26, {192}, {321, 343, 365, 387, 409, 431, 453, 475}},
    {34, {242}, {475}},
    {35, {292}, {475, 453, 431, 409, 387, 365, 343, 321}},
    {43, {327, 349, 371, 393, 415, 437, 459, 481}, {292}},
    {51, {481}, {242}},
    {52, {481, 459, 437, 415, 393, 371, 349, 327}, {192}},
    {60, {292}, {157, 135, 113, 91, 69, 47, 25, 3}},
    {68, {242}, {3}},
    {69, {242}, {25, 47, 69, 91, 113, 135, 157}},
    {76, {459, 437, 415, 393, 371, 349, 327}, {242}},
    {83, {242}, {453, 431, 409, 387, 365, 343, 321}},
    {90, {29, 51, 73, 95, 117, 139, 161}, {242}},
};

}  // namespace

TEST(BoardGeometry, SetboardFillsEverySquareOfTheTable) {
  const BoardTables t = setboard();
  int covered = 0;
  for (const SquareRun& run : kRuns) {
    const size_t length = std::max(run.lefts.size(), run.tops.size());
    for (size_t i = 0; i < length; ++i) {
      const int square = run.first + static_cast<int>(i);
      // A one-element list is a coordinate shared by the whole run; for example run 9 keeps top
      // 192 while its lefts step down by 22 from 161.
      const int left = run.lefts.size() == 1 ? run.lefts[0] : run.lefts[i];
      const int top = run.tops.size() == 1 ? run.tops[0] : run.tops[i];
      EXPECT_EQ(t.squares[square], QPoint(left, top)) << "square " << square;
      ++covered;
    }
  }
  EXPECT_EQ(covered, 96);
  // Goal values are listed by seat, so seat 2's goal is 99 and seat 3's is 98.
  EXPECT_EQ(t.goalValues, (std::array<int, 4>{97, 99, 98, 100}));
  EXPECT_EQ(t.startSpots[2][3], QPoint(361, 79));
  EXPECT_EQ(t.goalSpots[3][2], QPoint(182, 247));
}

TEST(BoardGeometry, OrientationClasses) {
  // Squares whose run keeps x fixed are vertical. The single squares 34 and 68 on the bottom and
  // top edges count as vertical, and 17 and 51 on the left and right edges as horizontal.
  const auto vertical = [](int s) {
    return (s >= 1 && s <= 8) || (s >= 26 && s <= 42) || (s >= 60 && s <= 75) ||
           (s >= 83 && s <= 89);
  };
  for (int square = 1; square <= kLastColumnSquare; ++square) {
    EXPECT_EQ(orientation(square),
              vertical(square) ? Orientation::Vertical : Orientation::Horizontal)
        << "square " << square;
  }
}

// The board picture is drawn from the same tables: every pawn stands in its own cell, cells
// never overlap, and they lie on the board outside the centre.
TEST(BoardGeometry, SquareCellsHoldTheirPawnsAndTileTheCross) {
  const QRect board{QPoint{0, 0}, kBoardSize};
  for (int square = 1; square <= kLastColumnSquare; ++square) {
    const QRect cell = squareRect(square);
    // (8, 11) takes a 16×23 pawn's top-left place to its centre.
    const QPoint pawnCentre = squarePlace(square) + QPoint{8, 11};
    EXPECT_TRUE(cell.contains(pawnCentre)) << "square " << square;
    EXPECT_TRUE(board.contains(cell)) << "square " << square;
    EXPECT_FALSE(cell.intersects(kCentre)) << "square " << square;
    for (int other = square + 1; other <= kLastColumnSquare; ++other) {
      EXPECT_FALSE(cell.intersects(squareRect(other))) << square << " and " << other;
    }
  }
  // Vertical squares get 50×22 cells and horizontal ones 22×50; square 1 at place (192, 3) has its
  // pawn centre (200, 14) inside (177, 1, 50, 22).
  EXPECT_EQ(squareRect(1), QRect(177, 1, 50, 22));
  EXPECT_EQ(squareRect(17), QRect(1, 227, 22, 50));
  EXPECT_EQ(squareRect(34), QRect(227, 481, 50, 22));
  EXPECT_EQ(squareRect(43), QRect(327, 277, 22, 50));
}

TEST(BoardGeometry, PlacementRule) {
  struct Case {
    int seat, pawn, position;
    QPoint place;
  };
  // A square gives its table place unchanged: square 40 is run 35's sixth entry, (292, 475 − 5 ×
  // 22 = 365), and square 75 is run 69's last, (242, 157).
  const std::vector<Case> cases{
      {1, 1, 0, {103, 104}},   {2, 4, 0, {404, 351}},  {4, 3, 0, {110, 402}},
      {1, 2, 97, {238, 178}},  {3, 1, 98, {305, 214}}, {2, 4, 99, {267, 299}},
      {4, 4, 100, {182, 263}}, {3, 2, 40, {292, 365}}, {1, 1, 75, {242, 157}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placePawn(c.seat, c.pawn, c.position), c.place)
        << c.seat << "/" << c.pawn << " at " << c.position;
  }
}

TEST(BoardGeometry, BlocksAreOffsetAndLonePawnsRecentred) {
  struct Case {
    const char* what;
    int seat;
    SeatPositions positions;  // after the move
    int moved;
    // Places as drawn before the move; placeAfterMove must keep the offsets of pawns whose block
    // stays.
    SeatPlaces drawn;  // before the move
    SeatPlaces expected;
  };
  const QPoint s1 = squarePlace(1), s12 = squarePlace(12), s40 = squarePlace(40);
  const QPoint s46 = squarePlace(46);
  // In the first case seat 1's pawn 2 moves from its start spot onto square 1, where pawn 1
  // already stands, so only pawn 2 takes the 16-left offset. The re-centring cases show that
  // whichever pawn stays alone on square 40 goes back to the plain place.
  const std::vector<Case> cases{
      {"joins own pawn on a vertical square: 16 left",
       1,
       {1, 1, 0, 0},
       2,
       {s1, startSpot(1, 2), startSpot(1, 3), startSpot(1, 4)},
       {s1, s1 + QPoint{-16, 0}, startSpot(1, 3), startSpot(1, 4)}},
      {"joins own pawn on a horizontal square: 4 left, 17 up",
       2,
       {0, 12, 0, 12},
       4,
       {startSpot(2, 1), s12, startSpot(2, 3), s40},
       {startSpot(2, 1), s12, startSpot(2, 3), s12 + QPoint{-4, -17}}},
      {"the pawn left behind by the offset one is re-centred",
       3,
       {40, 46, 0, 0},
       2,
       {s40 + QPoint{-16, 0}, s40, startSpot(3, 3), startSpot(3, 4)},
       {s40, s46, startSpot(3, 3), startSpot(3, 4)}},
      {"the offset pawn is re-centred when the centred one leaves",
       3,
       {46, 40, 0, 0},
       1,
       {s40, s40 + QPoint{-16, 0}, startSpot(3, 3), startSpot(3, 4)},
       {s46, s40, startSpot(3, 3), startSpot(3, 4)}},
      {"goal spots are never offset",
       4,
       {100, 100, 0, 0},
       2,
       {goalSpot(4, 1), s12, startSpot(4, 3), startSpot(4, 4)},
       {goalSpot(4, 1), goalSpot(4, 2), startSpot(4, 3), startSpot(4, 4)}},
      {"a block that stays keeps its offset",
       1,
       {40, 40, 46, 0},
       3,
       {s40, s40 + QPoint{-16, 0}, s12, startSpot(1, 4)},
       {s40, s40 + QPoint{-16, 0}, s46, startSpot(1, 4)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placeAfterMove(c.seat, c.positions, c.drawn, c.moved), c.expected) << c.what;
  }
}

TEST(BoardGeometry, WholeBoardPlacesBlocksSideBySide) {
  // Seat 2: a block on a vertical square (40), its goal and start area hold several pawns.
  SeatPlaces places = placeWithBlocks(2, {40, 0, 40, 0});
  // The first pawn on square 40 keeps the plain place and the later one, pawn 3, takes the
  // vertical offset, while pawns at 0 keep their own start spots.
  EXPECT_EQ(places, (SeatPlaces{squarePlace(40), startSpot(2, 2), squarePlace(40) + QPoint{-16, 0},
                                startSpot(2, 4)}));
  places = placeWithBlocks(2, {99, 99, 0, 0});
  EXPECT_EQ(places, (SeatPlaces{goalSpot(2, 1), goalSpot(2, 2), startSpot(2, 3), startSpot(2, 4)}));
  // Seat 3: a block on a horizontal square (45) and one in its home column (78).
  places = placeWithBlocks(3, {78, 45, 45, 78});
  // 45 lies in run 43–50 and 78 in run 76–82, both horizontal, so each block's second pawn moves 4
  // left and 17 up.
  EXPECT_EQ(places, (SeatPlaces{squarePlace(78), squarePlace(45), squarePlace(45) + QPoint{-4, -17},
                                squarePlace(78) + QPoint{-4, -17}}));
}

TEST(BoardGeometry, MarkersCoverTheirTarget) {
  EXPECT_EQ(markerRect(1, 97), QRect(226, 179, 51, 22));
  EXPECT_EQ(markerRect(2, 99), QRect(226, 300, 51, 22));
  EXPECT_EQ(markerRect(3, 98), QRect(301, 225, 22, 51));
  EXPECT_EQ(markerRect(4, 100), QRect(178, 225, 22, 51));
  // A marker on a square starts at the same offset as a block's second pawn. It is 51×22 on
  // vertical squares and 22×51 on horizontal ones. Square 30 at (192, 409) gives (176, 409), and
  // square 80 at (371, 242) gives (367, 225).
  EXPECT_EQ(markerRect(1, 30), QRect(176, 409, 51, 22));
  EXPECT_EQ(markerRect(3, 80), QRect(367, 225, 22, 51));
  for (int square = 1; square <= kLastColumnSquare; ++square) {
    EXPECT_TRUE(markerRect(1, square).contains(squareRect(square).center())) << square;
  }
}

TEST(BoardGeometry, StartDiscsHoldTheirSpotsAndGoalsNameTheirSeat) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    EXPECT_EQ(seatOfGoal(goalValue(seat)), seat);
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      const QPoint centre = startSpot(seat, pawn) + QPoint{8, 11};
      const QPoint d = centre - startDiscCentre(seat);
      EXPECT_LT(d.x() * d.x() + d.y() * d.y(), kStartDiscRadius * kStartDiscRadius);
    }
  }
  // 96 is a square, not one of the goal values 97–100, so it names no seat and gives 0.
  EXPECT_EQ(seatOfGoal(96), 0);
}
