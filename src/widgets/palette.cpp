/*
 * Holds the seat colour tables and a colour blend. Seats are numbered 1 to 4 and index each
 * four-entry table at seat minus one.
 */
#include "widgets/palette.h"

#include <array>

namespace art {

namespace {

const std::array<SeatColours, 4> kSeatColours{{
    {QColor{0xf5, 0xc5, 0x18}, QColor{0xff, 0xea, 0x7d}, QColor{0xa8, 0x7d, 0x00}},
    {QColor{0x3d, 0xae, 0x4a}, QColor{0x9b, 0xe3, 0x9f}, QColor{0x1c, 0x6a, 0x27}},
    {QColor{0xd2, 0x3c, 0xa8}, QColor{0xf7, 0xa2, 0xe2}, QColor{0x83, 0x17, 0x68}},
    {QColor{0xdc, 0x3b, 0x34}, QColor{0xff, 0x9a, 0x92}, QColor{0x8c, 0x1b, 0x16}},
}};

const std::array<QColor, 4> kNameColours{QColor{0xff, 0xff, 0x97}, QColor{0x00, 0xff, 0x00},
                                         QColor{0xff, 0x42, 0xff}, QColor{0xff, 0xae, 0xae}};

}  // namespace

// seat must lie in 1 to 4; the array is indexed with no range check.
const SeatColours& seatColours(int seat) { return kSeatColours[seat - 1]; }

QColor nameColour(int seat) { return kNameColours[seat - 1]; }

QColor mix(const QColor& a, const QColor& b, qreal t) {
  // Each channel, alpha included, is interpolated linearly: mixing a red of 1.0 with 0.2 at t =
  // 0.25 gives 1.0 + (0.2 - 1.0) × 0.25 = 0.8.
  const auto blend = [t](qreal x, qreal y) { return x + (y - x) * t; };
  return QColor::fromRgbF(static_cast<float>(blend(a.redF(), b.redF())),
                          static_cast<float>(blend(a.greenF(), b.greenF())),
                          static_cast<float>(blend(a.blueF(), b.blueF())),
                          static_cast<float>(blend(a.alphaF(), b.alphaF())));
}

}  // namespace art
