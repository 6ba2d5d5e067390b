// What the board shows, as plain data: one entry per widget of the board area. The board
// widget draws exactly this; the mirror of the game (GameState) holds the values behind it.
#pragma once

#include "window/game_state.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <vector>

namespace play {

inline constexpr int kMarkers = protocol::kOptionCount;  // piece_gray1 ... piece_gray12
// A seat's name label while nobody has taken the seat.
inline constexpr QLatin1String kWaiting("<Waiting>");
inline constexpr int kWarningFrames = 20;  // the warning stops after this many frame changes

struct BoardView {
  struct Pawn {
    QPoint place;
    bool visible = true;
  };
  struct Die {
    int face = 0;  // 0 = empty
    QPoint place;
  };
  struct BonusWidget {
    bool visible = false;
    int face = 0;  // image_bonus3 and image_bonus4 show a die face
  };
  struct Marker {
    bool visible = false;
    QRect rect;    // place and shape: 51 x 22 or 22 x 51
    int seat = 0;  // whose picture it shows
    int pawn = 0;  // the pawn it was shown for; 0 while hidden
  };
  struct Seat {
    QString caption = kWaiting;  // label_playernameS
    QString botName;             // its Hint
    bool turnFrame = false;
    bool eyes = false;
    bool notPlaying = false;  // seats 3 and 4 only
    bool winner = false;
    bool passButton = false;
    int progressWidth = 0;
  };
  struct Warning {
    bool visible = false;
    bool running = false;
    QPoint place;
    int frame = 0;  // 0 bright, 1 dark
    int count = 0;  // frame changes since it started
  };
  struct ErrorPanel {
    bool visible = false;
    QString text;
  };
  // A pawn the latest notice moved, for the board to show it on its way.
  struct Motion {
    int seat = 0;
    int pawn = 0;
    int from = 0;  // positions before and after
    int to = 0;
    bool afterMove = false;  // a capture: it goes when the capturing pawn has arrived
  };
  struct RuleLabels {
    QString penalty = QStringLiteral("Doubles Penalty: OFF");
    QString passing = QStringLiteral("Passing: OFF");
    QString blocking = QStringLiteral("Blocking: OFF");
    QString pouncing = QStringLiteral("Pouncing: OFF");
    QString teamGame = QStringLiteral("Team Game: OFF");
    QString limit = QStringLiteral("Block Limit: OFF");
  };

  std::array<std::array<Pawn, kPawnCount>, kSeatCount> pawns{};
  std::array<Die, 2> dice{};
  std::array<BonusWidget, kBonusWidgets> bonuses{};
  std::array<Marker, kMarkers> markers{};
  int focusedMarker = 0;  // the marker the keyboard's ring is on; 0 none
  std::array<Seat, kSeatCount> seats{};
  bool teamLabels = false;
  bool startButton = false;
  Warning warning;
  ErrorPanel error;
  QString status = QStringLiteral("Welcome to Rellodan");
  QString log;
  RuleLabels rules;
  std::vector<Motion> motions;  // of the latest notice, in order
  int notices = 0;              // notices taken so far: a new one ends what is still moving

  Pawn& pawn(int seat, int pawn) { return pawns[seat - 1][pawn - 1]; }
  const Pawn& pawn(int seat, int pawn) const { return pawns[seat - 1][pawn - 1]; }
  Seat& seat(int seat) { return seats[seat - 1]; }
  const Seat& seat(int seat) const { return seats[seat - 1]; }
  BonusWidget& bonus(int widget) { return bonuses[widget - 1]; }
  const BonusWidget& bonus(int widget) const { return bonuses[widget - 1]; }
  Marker& marker(int n) { return markers[n - 1]; }
  const Marker& marker(int n) const { return markers[n - 1]; }
};

}  // namespace play
