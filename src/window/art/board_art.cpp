/*
 * Paints the board picture in layers, each covering the ones before: frame and ground, the four
 * seat corners, the grid-coloured cross of the arms, every square, diamonds on the safe track
 * squares, the HOME centre with the dice felt, and last the start discs with their arrows. Every
 * position comes from the geometry helpers and the host rules, so the picture follows the tables
 * that place the pawns.
 */
#include "window/art/board_art.h"

#include "host/board.h"
#include "widgets/canvas.h"
#include "widgets/palette.h"
#include "window/board_geometry.h"

#include <QLineF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>

namespace art {

namespace {

using namespace geometry;

// The dice felt is inset by this much inside kCentre, so it is also the depth of each HOME
// trapezoid and the height of its label box.
constexpr int kHomeBand = 30;  // depth of the HOME trapezoids inside the centre

// The corner that holds a seat's start area, between the board's frame and the arms.
QRectF cornerRect(int seat) {
  const QPointF disc = startDiscCentre(seat);
  const qreal size = kCentre.left() - kBoardFrame;
  // Each corner is a square as wide as the gap from the frame to the centre's left edge. A disc
  // left of the centre puts the corner against the left frame, otherwise the corner starts at the
  // centre's right edge, and the next line does the same vertically.
  const qreal left = disc.x() < kCentre.left() ? kBoardFrame : kCentre.left() + kCentre.width();
  const qreal top = disc.y() < kCentre.top() ? kBoardFrame : kCentre.top() + kCentre.height();
  return QRectF(left, top, size, size);
}

// The seat whose home column holds the square, 0 on the track: only its owner walks it.
int homeColumnSeat(int square) {
  if (host::isTrackSquare(square)) return 0;
  // Off the track, the first seat from 1 up for which stepsFromEntry is non-negative claims the
  // square; the result is 0 if none does.
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    if (host::stepsFromEntry(seat, square) >= 0) return seat;
  }
  return 0;
}

int entrySeat(int square) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    if (host::entrySquare(seat) == square) return seat;
  }
  return 0;
}

void paintGround(QPainter& painter) {
  const QRectF board(QPointF(0, 0), kBoardSize);
  painter.fillRect(board, colours::kFrame);
  painter.fillRect(board.adjusted(kBoardFrame, kBoardFrame, -kBoardFrame, -kBoardFrame),
                   colours::kCorner);
}

void paintCorner(QPainter& painter, int seat) {
  const SeatColours& colour = seatColours(seat);
  const QRectF corner = cornerRect(seat);
  const QPointF disc = startDiscCentre(seat);
  // The glow is centred on the start disc, not the corner, so the seat tint is strongest around
  // the disc.
  QRadialGradient glow(disc, corner.width() * 0.85);
  glow.setColorAt(0, mix(colours::kCorner, colour.base, 0.38));
  glow.setColorAt(1, mix(colours::kCorner, colour.dark, 0.12));
  painter.fillRect(corner, glow);
  // A fine seat-coloured edge around the yard.
  painter.setPen(QPen(mix(colours::kCorner, colour.light, 0.35), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(corner.adjusted(9, 9, -9, -9), 12, 12);
}

void paintStartDisc(QPainter& painter, int seat) {
  const SeatColours& colour = seatColours(seat);
  const QPointF centre = startDiscCentre(seat);
  const qreal radius = kStartDiscRadius;

  // Arrow from the disc towards the entry square, ending at the square's edge.
  const QRectF entry = squareRect(host::entrySquare(seat));
  const QLineF line(centre, entry.center());
  // Unit vector from the disc to the entry square's centre. The loop steps the tip one logical
  // pixel at a time until it is within 3 px of the square, so the arrow stops at the near edge
  // whichever side the square lies on.
  const QPointF direction = (line.p2() - line.p1()) / line.length();
  QPointF tip = centre;
  while (!entry.adjusted(-3, -3, 3, 3).contains(tip)) tip += direction;
  const QPointF tail = centre + direction * (radius - 2);
  const QPointF normal(-direction.y(), direction.x());
  const qreal head = 12;
  const QPointF neck = tip - direction * head;
  // Offsets along the normal give a shaft 8 wide and a head 18 wide and 12 long; the disc drawn
  // next covers the tail.
  const QPolygonF arrow{tail + normal * 4, neck + normal * 4, neck + normal * 9, tip,
                        neck - normal * 9, neck - normal * 4, tail - normal * 4};
  painter.setPen(QPen(colour.dark.darker(130), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour.base);
  painter.drawPolygon(arrow);

  // The disc: shadow, rim, domed face, and a ring where the pawns wait.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawEllipse(centre + QPointF(1.5, 2.5), radius, radius);
  painter.setBrush(colour.dark);
  painter.drawEllipse(centre, radius, radius);
  QRadialGradient dome(centre - QPointF(radius * 0.35, radius * 0.4), radius * 1.5);
  dome.setColorAt(0, colour.light);
  dome.setColorAt(0.45, colour.base);
  dome.setColorAt(1, colour.dark);
  painter.setBrush(dome);
  painter.drawEllipse(centre, radius - 2.5, radius - 2.5);
  painter.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, radius - 7, radius - 7);
}

void paintArms(QPainter& painter) {
  // The grid colour shows as the lines between the squares.
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours::kGrid);
  const QRectF board(QPointF(0, 0), kBoardSize);
  const QRectF inside = board.adjusted(kBoardFrame, kBoardFrame, -kBoardFrame, -kBoardFrame);
  // Two overlapping bands form the cross: one as wide as the centre and spanning the inside's
  // height, the other as tall as the centre and spanning the inside's width.
  painter.drawRect(QRectF(kCentre.left(), inside.top(), kCentre.width(), inside.height()));
  painter.drawRect(QRectF(inside.left(), kCentre.top(), inside.width(), kCentre.height()));
}

void paintSquare(QPainter& painter, int square) {
  // The 1 px inset on each side leaves a 2 px strip of the arms' grid colour between neighbouring
  // squares.
  const QRectF cell = QRectF(squareRect(square)).adjusted(1, 1, -1, -1);
  const int homeSeat = homeColumnSeat(square);
  const QColor ground =
      homeSeat ? mix(colours::kSquare, seatColours(homeSeat).base, 0.5) : colours::kSquare;
  QLinearGradient fill(cell.topLeft(), cell.bottomRight());
  fill.setColorAt(0, ground.lighter(106));
  fill.setColorAt(1, ground.darker(106));
  painter.setPen(QPen(homeSeat ? seatColours(homeSeat).dark : colours::kSquareEdge, 0.8));
  painter.setBrush(fill);
  painter.drawRoundedRect(cell.adjusted(0.4, 0.4, -0.4, -0.4), 2.5, 2.5);
}

void paintSafeDiamond(QPainter& painter, int square) {
  const QRectF cell = squareRect(square);
  const bool vertical = orientation(square) == Orientation::Vertical;
  // Vertical squares get a diamond 30 wide and 18 tall, horizontal ones 18 wide and 30 tall.
  const qreal across = vertical ? 15 : 9;  // half-widths along x and y
  const qreal down = vertical ? 9 : 15;
  const QPointF c = cell.center();
  const QPolygonF diamond{c + QPointF(0, -down), c + QPointF(across, 0), c + QPointF(0, down),
                          c + QPointF(-across, 0)};
  const int seat = entrySeat(square);
  // Entry squares show their seat's colour; other safe squares use the shared diamond colour.
  const QColor colour = seat ? seatColours(seat).base : colours::kSafeDiamond;
  QLinearGradient fill(c - QPointF(across, down), c + QPointF(across, down));
  fill.setColorAt(0, colour.lighter(130));
  fill.setColorAt(1, colour.darker(115));
  painter.setPen(QPen(colour.darker(170), 1));
  painter.setBrush(fill);
  painter.drawPolygon(diamond);
}

void paintCentre(QPainter& painter) {
  const QRectF centre(kCentre);
  const QRectF inner = centre.adjusted(kHomeBand, kHomeBand, -kHomeBand, -kHomeBand);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours::kFrame);
  painter.drawRect(centre);

  // One trapezoid per seat on the side where its home column arrives.
  struct Side {
    int seat;
    QPolygonF shape;
    qreal textAngle;
  };
  // Seat 1's trapezoid lies on the top side, 3 on the right, 2 on the bottom and 4 on the left.
  // Side labels turn 90 or -90 degrees so HOME reads along their side.
  const std::array<Side, 4> sides{{
      {1, {{centre.topLeft(), centre.topRight(), inner.topRight(), inner.topLeft()}}, 0},
      {3, {{centre.topRight(), centre.bottomRight(), inner.bottomRight(), inner.topRight()}}, 90},
      {2,
       {{centre.bottomRight(), centre.bottomLeft(), inner.bottomLeft(), inner.bottomRight()}},
       0},
      {4, {{centre.bottomLeft(), centre.topLeft(), inner.topLeft(), inner.bottomLeft()}}, -90},
  }};
  painter.setFont(pixelFont(12));
  for (const Side& side : sides) {
    const SeatColours& colour = seatColours(side.seat);
    const QRectF bounds = side.shape.boundingRect();
    QLinearGradient fill(bounds.topLeft(), bounds.bottomRight());
    fill.setColorAt(0, colour.light);
    fill.setColorAt(1, colour.base);
    painter.setPen(QPen(colour.dark, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawPolygon(side.shape);
    painter.save();
    painter.translate(bounds.center());
    painter.rotate(side.textAngle);
    // The label box is as long as the trapezoid's extent along its side and kHomeBand tall. It is
    // centred on the trapezoid's bounding box, which places it in the band.
    const qreal length = side.textAngle == 0 ? bounds.width() : bounds.height();
    drawShadowedText(painter, QRectF(-length / 2, -kHomeBand / 2.0, length, kHomeBand),
                     Qt::AlignCenter, QStringLiteral("HOME"), colour.dark.darker(140),
                     QColor(255, 255, 255, 120));
    painter.restore();
  }

  // The felt where the dice land, with a gold edge.
  QRadialGradient felt(inner.center(), inner.width() * 0.75);
  felt.setColorAt(0, colours::kFelt.lighter(125));
  felt.setColorAt(1, colours::kFelt.darker(130));
  painter.setPen(QPen(colours::kGold, 1.5));
  painter.setBrush(felt);
  painter.drawRect(inner.adjusted(0.75, 0.75, -0.75, -0.75));
  // A faint compass star in the middle of the felt.
  const QPointF c = inner.center();
  QPolygonF star;
  for (int i = 0; i < 16; ++i) {
    // Sixteen points at 22.5 degree steps alternate between radius 26 and 7, giving an
    // eight-pointed star.
    const qreal radius = i % 2 == 0 ? 26 : 7;
    star << c + QLineF::fromPolar(radius, i * 22.5).p2();
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 28));
  painter.drawPolygon(star);
}

}  // namespace

void paintBoard(QPainter& painter) {
  painter.save();
  paintGround(painter);
  for (int seat = 1; seat <= kSeatCount; ++seat) paintCorner(painter, seat);
  paintArms(painter);
  // Squares run up to kLastColumnSquare so the home columns are painted too, while safe diamonds
  // go only on track squares.
  for (int square = 1; square <= kLastColumnSquare; ++square) paintSquare(painter, square);
  for (int square = 1; square <= kLastTrackSquare; ++square) {
    if (host::isSafeSquare(square)) paintSafeDiamond(painter, square);
  }
  paintCentre(painter);
  for (int seat = 1; seat <= kSeatCount; ++seat) paintStartDisc(painter, seat);
  painter.restore();
}

}  // namespace art
