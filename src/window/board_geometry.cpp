/*
 * Maps board positions and per-seat widgets to pixel places on the board picture. Start spots,
 * goal spots, goal markers, seat widgets and bonus tokens are fixed tables. The places of the 96
 * squares are instead computed by setboard from the arm offsets and lanes, then built once and
 * cached by tables(). The public lookups take 1-based seat, pawn and square numbers, and derive a
 * square's orientation, cell and block offset from its place. placeWithBlocks lays out a whole
 * seat from scratch, while placeAfterMove updates an already drawn seat after one pawn has moved.
 */
#include "window/board_geometry.h"

#include <algorithm>

namespace geometry {

namespace {

// Pawn places along the arms, counted from the top or left edge of the board.
constexpr int kTopArmTop = 3;
constexpr int kBottomArmTop = 321;
constexpr int kLeftArmLeft = 7;
constexpr int kRightArmLeft = 327;
// The three columns of the vertical arms and the three rows of the horizontal arms.
constexpr std::array<int, 3> kLanes{192, 242, 292};

// Place of the k-th square (0 to 7) of an arm counted from `first`, 22 pixels per square:
// along(kTopArmTop, 7) = 3 + 154 = 157, the innermost top-arm place, and along(kBottomArmTop, 7) =
// 475, the outermost bottom-arm one.
constexpr int along(int first, int k) { return first + kSquareAlong * k; }

// Indexed [seat - 1][pawn - 1]; each entry is a pawn picture's top-left corner in the seat's start
// area.
constexpr std::array<std::array<QPoint, kPawnCount>, kSeatCount> kStartSpots{{
    {QPoint{103, 104}, QPoint{103, 128}, QPoint{85, 104}, QPoint{85, 128}},
    {QPoint{385, 375}, QPoint{385, 351}, QPoint{404, 375}, QPoint{404, 351}},
    {QPoint{379, 102}, QPoint{361, 102}, QPoint{379, 79}, QPoint{361, 79}},
    {QPoint{110, 377}, QPoint{128, 377}, QPoint{110, 402}, QPoint{128, 402}},
}};

// Same indexing; seats 1 and 2 line their goal pawns up in a row, seats 3 and 4 in a column,
// matching the wide and tall goal markers below.
constexpr std::array<std::array<QPoint, kPawnCount>, kSeatCount> kGoalSpots{{
    {QPoint{223, 178}, QPoint{238, 178}, QPoint{252, 178}, QPoint{267, 178}},
    {QPoint{223, 299}, QPoint{238, 299}, QPoint{252, 299}, QPoint{267, 299}},
    {QPoint{305, 214}, QPoint{305, 230}, QPoint{305, 247}, QPoint{305, 263}},
    {QPoint{182, 214}, QPoint{182, 230}, QPoint{182, 247}, QPoint{182, 263}},
}};

// The goal marker of each seat: a wide one under the top and bottom edges of the centre,
// a tall one inside its left and right edges.
constexpr std::array<QRect, kSeatCount> kGoalMarkers{
    QRect{QPoint{226, 179}, kWideMarkerSize},
    QRect{QPoint{226, 300}, kWideMarkerSize},
    QRect{QPoint{301, 225}, kTallMarkerSize},
    QRect{QPoint{178, 225}, kTallMarkerSize},
};

// Indexed by seat - 1, fields in SeatWidgets' order: seats 2 and 3 right-align their names, only
// seats 3 and 4 hold a not-playing place, seats 1 and 2 are team A.
const std::array<SeatWidgets, kSeatCount> kSeatWidgets{{
    {{13, 13},
     false,
     {5, 6},
     {13, 34},
     std::nullopt,
     {40, 32},
     {13, 132},
     {128, 156},
     "TEAM: A",
     {573, 58},
     {84, 35},
     {120, 35}},
    {{335, 471},
     true,
     {328, 328},
     {455, 451},
     std::nullopt,
     {336, 392},
     {439, 335},
     {333, 332},
     "TEAM: A",
     {573, 106},
     {356, 427},
     {392, 427}},
    {{335, 13},
     true,
     {328, 6},
     {455, 34},
     QPoint{354, 87},
     {360, 83},
     {440, 132},
     {333, 156},
     "TEAM: B",
     {573, 82},
     {340, 19},
     {376, 19}},
    {{13, 471},
     false,
     {5, 328},
     {13, 451},
     QPoint{104, 385},
     {8, 336},
     {13, 340},
     {128, 332},
     "TEAM: B",
     {573, 130},
     {92, 451},
     {128, 451}},
}};

// The three tokens of a kind lie in a pile, 8 pixels apart.
const std::array<BonusWidget, 8> kBonusWidgets{{
    {{268, 271}, BonusKind::CaptureToken},
    {{269, 202}, BonusKind::HomeToken},
    {{235, 269}, BonusKind::DoublesDie},
    {{201, 269}, BonusKind::DoublesDie},
    {{268, 263}, BonusKind::CaptureToken},
    {{268, 255}, BonusKind::CaptureToken},
    {{269, 210}, BonusKind::HomeToken},
    {{269, 218}, BonusKind::HomeToken},
}};

// Squares run 1 to kLastColumnSquare (96); position 0 and anything above 96 fail, so such pawns
// are never given a block offset.
bool onSquare(int position) { return position >= 1 && position <= kLastColumnSquare; }

// Counts the seat's pawns at `position`, the moved pawn included, so a value above 1 means a block
// of its own seat.
int pawnsOn(const SeatPositions& positions, int position) {
  return static_cast<int>(std::count(positions.begin(), positions.end(), position));
}

}  // namespace

BoardTables setboard() {
  BoardTables t;
  const auto set = [&t](int square, int left, int top) { t.squares[square] = QPoint{left, top}; };
  // Each index 1 to 96 is set exactly once: this loop and the four single squares after it give
  // the track 1 to 68 in order round the board, each arm's middle end square joining one side to
  // the next. Example: square 9 is along(7, 7) = 161 on row 192, the left-arm square nearest the
  // centre.
  for (int k = 0; k < 8; ++k) {
    set(1 + k, kLanes[0], along(kTopArmTop, k));          // top arm, left column, inwards
    set(9 + k, along(kLeftArmLeft, 7 - k), kLanes[0]);    // left arm, upper row, outwards
    set(18 + k, along(kLeftArmLeft, k), kLanes[2]);       // left arm, lower row, inwards
    set(26 + k, kLanes[0], along(kBottomArmTop, k));      // bottom arm, left column, outwards
    set(35 + k, kLanes[2], along(kBottomArmTop, 7 - k));  // bottom arm, right column, inwards
    set(43 + k, along(kRightArmLeft, k), kLanes[2]);      // right arm, lower row, outwards
    set(52 + k, along(kRightArmLeft, 7 - k), kLanes[0]);  // right arm, upper row, inwards
    set(60 + k, kLanes[2], along(kTopArmTop, 7 - k));     // top arm, right column, outwards
  }
  set(17, along(kLeftArmLeft, 0), kLanes[1]);
  set(34, kLanes[1], along(kBottomArmTop, 7));
  set(51, along(kRightArmLeft, 7), kLanes[1]);
  set(68, kLanes[1], along(kTopArmTop, 0));
  // Home columns start at k = 1 so each continues one step inwards from its arm's middle end
  // square: 68 is at top 3 and 69 at top 25; 51 is at left 481 and 76 at left 459.
  for (int k = 1; k < 8; ++k) {
    set(68 + k, kLanes[1], along(kTopArmTop, k));         // seat 1's home column
    set(75 + k, along(kRightArmLeft, 7 - k), kLanes[1]);  // seat 3's
    set(82 + k, kLanes[1], along(kBottomArmTop, 7 - k));  // seat 2's
    set(89 + k, along(kLeftArmLeft, k), kLanes[1]);       // seat 4's
  }
  // Only the squares follow a rule; start and goal spots are copied from the fixed tables.
  t.startSpots = kStartSpots;
  t.goalSpots = kGoalSpots;
  // goalValues[seat - 1] holds protocol::goalSquare(seat), the position value that placePawn,
  // markerRect and seatOfGoal treat as that seat's goal.
  for (int seat = 1; seat <= kSeatCount; ++seat)
    t.goalValues[seat - 1] = protocol::goalSquare(seat);
  return t;
}

const BoardTables& tables() {
  // A function-local static, built by setboard on the first call; C++ runs that initialisation
  // once even with concurrent callers.
  static const BoardTables built = setboard();
  return built;
}

QPoint squarePlace(int square) {
  // Callers must pass 1 to 96; Q_ASSERT checks that only in debug builds.
  Q_ASSERT(onSquare(square));
  return tables().squares[square];
}

Orientation orientation(int square) {
  // The vertical arms are the columns of the centre; the horizontal ones lie left and right of it.
  const int left = squarePlace(square).x();
  // Half-open test: lefts 177 to 326 are vertical, so right-arm squares, whose left is exactly
  // 327, count as horizontal. Square 1 (left 192) is vertical, square 9 (left 161) horizontal.
  const bool inCentreColumns = left >= kCentre.left() && left < kCentre.left() + kCentre.width();
  return inCentreColumns ? Orientation::Vertical : Orientation::Horizontal;
}

// seat and pawn are both 1 to 4; the tables are indexed from 0.
QPoint startSpot(int seat, int pawn) { return tables().startSpots[seat - 1][pawn - 1]; }

QPoint goalSpot(int seat, int pawn) { return tables().goalSpots[seat - 1][pawn - 1]; }

int goalValue(int seat) { return tables().goalValues[seat - 1]; }

int seatOfGoal(int goal) {
  const auto& goals = tables().goalValues;
  const auto found = std::find(goals.begin(), goals.end(), goal);
  // Linear search over the four goal values; the 1-based index of the first match is the seat.
  return found == goals.end() ? 0 : static_cast<int>(found - goals.begin()) + 1;
}

QRect squareRect(int square) {
  const QPoint pawn = squarePlace(square);
  // Snaps a lane place to its 50-pixel cell: lefts 192, 242 and 292 give 177, 227 and 277, the
  // centre's three columns.
  const int lane = kCentre.left() + (pawn.x() - kLanes[0]) / kSquareAcross * kSquareAcross;
  // Snaps a place along an arm to its 22-pixel cell, counting from the frame before the centre and
  // from the centre's far edge after it: square 5 at top 91 gives 1 + 88 / 22 * 22 = 89.
  const auto cellAlong = [](int place, int nearFirst, int farFirst) {
    const bool near = place < kCentre.top();
    const int first = near ? nearFirst : farFirst;
    const int start = near ? kBoardFrame : kCentre.top() + kCentre.height();
    return start + (place - first) / kSquareAlong * kSquareAlong;
  };
  if (orientation(square) == Orientation::Vertical) {
    return QRect{lane, cellAlong(pawn.y(), kTopArmTop, kBottomArmTop), kSquareAcross, kSquareAlong};
  }
  // Horizontal squares swap the roles: the row comes from the pawn's top and the cell from its
  // left, so square 9 at (161, 192) gives {155, 177, 22, 50}.
  const int row = kCentre.top() + (pawn.y() - kLanes[0]) / kSquareAcross * kSquareAcross;
  return QRect{cellAlong(pawn.x(), kLeftArmLeft, kRightArmLeft), row, kSquareAlong, kSquareAcross};
}

QPoint startDiscCentre(int seat) {
  QPoint sum;
  for (const QPoint& spot : tables().startSpots[seat - 1]) sum += spot;
  const QPoint half{kPawnSize.width() / 2, kPawnSize.height() / 2};
  // Seat 1's corners sum to (376, 464); divided by 4 and plus half a pawn (8, 11) that gives (102,
  // 127).
  return sum / kPawnCount + half;
}

QPoint placePawn(int seat, int pawn, int position) {
  // Position 0 is the start area; the goal test comes before the square lookup, so a goal value
  // never reaches squarePlace.
  if (position == 0) return startSpot(seat, pawn);
  if (position == goalValue(seat)) return goalSpot(seat, pawn);
  return squarePlace(position);
}

QPoint blockPlace(int square) {
  const QPoint place = squarePlace(square);
  // A vertical square puts the blockmate one pawn width (16) to the left, a horizontal one 4 left
  // and 17 up; square 1 at (192, 3) gives (176, 3).
  return orientation(square) == Orientation::Vertical ? place + QPoint{-16, 0}
                                                      : place + QPoint{-4, -17};
}

SeatPlaces placeWithBlocks(int seat, const SeatPositions& positions) {
  SeatPlaces places;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int position = positions[pawn - 1];
    bool joinsLowerPawn = false;
    // Only lower-numbered pawns count, so the lowest pawn of a block keeps the square's place and
    // every higher one shares the same block place: {5, 5, 0, 5} puts pawns 2 and 4 at
    // blockPlace(5) and pawn 3 on its start spot.
    for (int lower = 1; lower < pawn; ++lower) joinsLowerPawn |= positions[lower - 1] == position;
    places[pawn - 1] = onSquare(position) && joinsLowerPawn ? blockPlace(position)
                                                            : placePawn(seat, pawn, position);
  }
  return places;
}

SeatPlaces placeAfterMove(int seat, const SeatPositions& positions, const SeatPlaces& drawn,
                          int moved) {
  // Starts from the places already drawn, so pawns of a block that the move did not touch stay
  // where they were.
  SeatPlaces places = drawn;
  const int arrival = positions[moved - 1];
  // `moved` is 1 to 4; since it counts itself, joining needs at least one other pawn of the seat
  // on the arrival square.
  const bool joinsOwnPawn = onSquare(arrival) && pawnsOn(positions, arrival) > 1;
  places[moved - 1] = joinsOwnPawn ? blockPlace(arrival) : placePawn(seat, moved, arrival);
  // After {12, 12, 0, 0} with pawn 1 moving to 15, both pawn 1 and pawn 2 are alone, so pawn 2
  // leaves its block offset and goes back to square 12's place.
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int position = positions[pawn - 1];
    if (onSquare(position) && pawnsOn(positions, position) == 1) {
      places[pawn - 1] = squarePlace(position);
    }
  }
  return places;
}

QRect markerRect(int seat, int target) {
  // The goal check comes first, so a goal value never reaches orientation or blockPlace.
  if (target == goalValue(seat)) return kGoalMarkers[seat - 1];
  // A marker lies where a blockmate would stand, in the shape of the square's arm.
  const bool vertical = orientation(target) == Orientation::Vertical;
  // Example: target 1 gives a 51 x 22 rectangle at (176, 3).
  return QRect{blockPlace(target), vertical ? kWideMarkerSize : kTallMarkerSize};
}

// seat is 1 to 4; std::array's operator[] does not check the index.
const SeatWidgets& seatWidgets(int seat) { return kSeatWidgets[seat - 1]; }

// n runs 1 to 8, for image_bonus1 to image_bonus8.
const BonusWidget& bonusWidget(int n) { return kBonusWidgets[n - 1]; }

}  // namespace geometry
