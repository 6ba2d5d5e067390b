// The colours the pictures share, so that every picture of a seat matches its pawns.
#pragma once

#include <QColor>

namespace art {

struct SeatColours {
  QColor base;
  QColor light;
  QColor dark;
};

// Seat 1 yellow, 2 green, 3 magenta, 4 red.
const SeatColours& seatColours(int seat);
// The font colours of the seats' name labels, light enough for the dark corners of the board.
QColor nameColour(int seat);

// A colour between a (t = 0) and b (t = 1).
QColor mix(const QColor& a, const QColor& b, qreal t);

namespace colours {
inline const QColor kFrame{0x17, 0x1f, 0x2a};
inline const QColor kCorner{0x25, 0x33, 0x46};
inline const QColor kGrid{0x8a, 0x77, 0x58};
inline const QColor kSquare{0xfb, 0xf4, 0xe2};
inline const QColor kSquareEdge{0x6e, 0x5d, 0x44};
inline const QColor kSafeDiamond{0x8b, 0x9e, 0xb5};
inline const QColor kFelt{0x2c, 0x62, 0x48};
inline const QColor kGold{0xe8, 0xbe, 0x4a};
inline const QColor kMaroon{0x80, 0x00, 0x00};
inline const QColor kInk{0x2b, 0x21, 0x18};
inline const QColor kPanel{0xff, 0xf8, 0xe7};
// The pale cream ground of the dialogs' lists and panels.
inline const QColor kCream{0xe9, 0xe9, 0xd6};
}  // namespace colours

}  // namespace art
