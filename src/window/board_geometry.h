// Screen geometry of the board: where every square, start spot, goal spot and per-seat widget
// lies, as plain data. Coordinates are Left/Top pairs of an image's top-left corner relative to
// panel_theboard, unless a comment says panel_board. Seats and pawns are numbered 1 to 4.
#pragma once

#include "net/protocol.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace geometry {

using protocol::kLastColumnSquare;  // squares 1-96: track and home columns
using protocol::kLastTrackSquare;
using protocol::kPawnCount;
using protocol::kSeatCount;

// Board picture and the cross drawn on it.
inline constexpr QPoint kBoardPlace{1, 1};  // theboard inside panel_theboard
inline constexpr QSize kBoardSize{504, 504};
inline constexpr int kBoardFrame = 1;  // the picture's outer frame; the arms start inside it
inline constexpr QRect kCentre{177, 177, 150, 150};
inline constexpr int kSquareAcross = 50;
inline constexpr int kSquareAlong = 22;

inline constexpr QSize kPawnSize{16, 23};
inline constexpr QSize kDieSize{32, 32};
inline constexpr QSize kTokenSize{32, 28};
inline constexpr QSize kWideMarkerSize{51, 22};  // on vertical squares
inline constexpr QSize kTallMarkerSize{22, 51};  // on horizontal squares

enum class Orientation { Vertical, Horizontal };

// The tables setboard fills; index by position (squares), by seat - 1 and pawn - 1 (spots).
struct BoardTables {
  std::array<QPoint, kLastColumnSquare + 1> squares{};  // [0] unused
  std::array<std::array<QPoint, kPawnCount>, kSeatCount> startSpots{};
  std::array<std::array<QPoint, kPawnCount>, kSeatCount> goalSpots{};
  std::array<int, kSeatCount> goalValues{};
};

// Builds the tables by their rule.
BoardTables setboard();
// The tables, built once.
const BoardTables& tables();

QPoint squarePlace(int square);  // 1-96
Orientation orientation(int square);
QPoint startSpot(int seat, int pawn);
QPoint goalSpot(int seat, int pawn);
int goalValue(int seat);
int seatOfGoal(int goal);  // 0 when goal is not a goal value

// The cell of a square on the board picture (50 x 22 or 22 x 50).
QRect squareRect(int square);

// The start disc the picture shows under a seat's start spots. Entry and safe squares are the
// rules' own (host/board.h).
QPoint startDiscCentre(int seat);  // middle of the seat's four start spots
inline constexpr int kStartDiscRadius = 38;

// Placement rule: start spot, goal spot or the square, never offset.
QPoint placePawn(int seat, int pawn, int position);
// Where a pawn arriving on a square held by its own seat's other pawn is drawn.
QPoint blockPlace(int square);

using SeatPositions = std::array<int, kPawnCount>;
using SeatPlaces = std::array<QPoint, kPawnCount>;

// Every pawn of a seat on its place, as if they had arrived in pawn order: the higher pawn of a
// block stands beside the lower one (late-join report, still pictures).
SeatPlaces placeWithBlocks(int seat, const SeatPositions& positions);
// The seat's pawns after pawn `moved` arrived at its position: the arrival is offset when a pawn
// of its seat already stands there, then every lone pawn on a square is put back on it so the
// pawn left of a broken block is re-centred. Pawns of other seats do not count.
SeatPlaces placeAfterMove(int seat, const SeatPositions& positions, const SeatPlaces& drawn,
                          int moved);

// A target marker pointing at `target` (a square or the seat's goal value): place and shape.
QRect markerRect(int seat, int target);

// Widgets that every seat has.
inline constexpr QSize kNameLabelSize{158, 19};
inline constexpr QSize kTurnFrameSize{171, 169};
inline constexpr QSize kEyesSize{37, 17};
inline constexpr QSize kNotPlayingSize{49, 31};
inline constexpr QSize kWinnerSize{133, 77};
inline constexpr int kProgressHeight = 17;
inline constexpr int kProgressFullWidth = 150;

struct SeatWidgets {
  QPoint nameLabel;  // label_playernameS
  bool nameRightAligned;
  QPoint turnFrame;                  // image_turnS
  QPoint eyes;                       // image_eyesS
  std::optional<QPoint> notPlaying;  // image_xS, seats 3 and 4 only
  QPoint winnerPlate;                // image_winnerS
  QPoint passButton;                 // button_passS
  QPoint teamLabel;                  // label_teamS
  const char* teamCaption;
  QPoint progressBar;  // image_progressS, in panel_board
  QPoint turnDice1;    // dice_1 in the corner of the seat to move
  QPoint turnDice2;
};
const SeatWidgets& seatWidgets(int seat);

// image_bonus1 ... image_bonus8.
enum class BonusKind { CaptureToken, HomeToken, DoublesDie };
struct BonusWidget {
  QPoint place;
  BonusKind kind;
};
const BonusWidget& bonusWidget(int n);

// Dice after a roll: fixed Lefts, Top 202 plus a random 0 to 31.
inline constexpr int kRolledDie1Left = 201;
inline constexpr int kRolledDie2Left = 235;
inline constexpr int kRolledDiceTop = 202;
inline constexpr int kRolledDiceTopSpread = 32;

inline constexpr QPoint kStartButtonPlace{199, 224};  // buttons take their picture's size
inline constexpr QSize kWarningSize{100, 12};
inline constexpr QRect kErrorPanel{68, 195, 353, 97};  // also the bot take-over panel

// Text right of the board, in panel_board.
inline constexpr QRect kStatusLabel{511, 232, 240, 19};
inline constexpr QRect kLogLabel{511, 211, 240, 19};
inline constexpr int kRuleLabelRightWidth = 101;  // label_passing, label_pouncing, label_teamgame
inline constexpr QPoint kPassingLabel{517, 162};
inline constexpr QPoint kPouncingLabel{517, 178};
inline constexpr QPoint kTeamGameLabel{517, 193};
inline constexpr QPoint kPenaltyLabel{631, 162};
inline constexpr QPoint kBlockingLabel{632, 178};
inline constexpr QPoint kLimitLabel{632, 194};

}  // namespace geometry
