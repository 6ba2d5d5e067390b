/*
 * Paints the pieces that move over the board, each in its own box from the origin in logical
 * pixels, with seat colours from seatColours: pawns, die faces, target markers and bonus tokens.
 * Each function wraps its drawing in save and restore, so the caller's painter state comes back
 * unchanged.
 */
#include "window/art/piece_art.h"

#include "widgets/canvas.h"
#include "widgets/palette.h"
#include "window/board_geometry.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace art {

void paintPawn(QPainter& painter, int seat) {
  const SeatColours& colour = seatColours(seat);
  painter.save();
  // Shadow on the square under the foot.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 80));
  painter.drawEllipse(QRectF(1.5, 19, 14, 4));

  // Foot, bell-shaped body and collar as one outline, then the head.
  QPainterPath body;
  body.moveTo(2, 19.5);
  body.cubicTo(2, 16.5, 5.5, 14, 6, 10);
  body.lineTo(10, 10);
  body.cubicTo(10.5, 14, 14, 16.5, 14, 19.5);
  body.cubicTo(14, 21.6, 2, 21.6, 2, 19.5);
  body.addRoundedRect(QRectF(4.2, 8.8, 7.6, 2.6), 1.3, 1.3);
  const QRectF head(3.5, 1, 9, 9);
  body.addEllipse(head);
  // The collar and head are added as separate subpaths. Winding fill plus simplified() merges them
  // with the body into one outline, so the pen does not stroke the lines where they overlap.
  body.setFillRule(Qt::WindingFill);

  QLinearGradient fill(QPointF(1, 0), QPointF(15, 0));
  fill.setColorAt(0, colour.light);
  fill.setColorAt(0.45, colour.base);
  fill.setColorAt(1, colour.dark);
  painter.setPen(QPen(colour.dark.darker(150), 0.9));
  painter.setBrush(fill);
  painter.drawPath(body.simplified());

  QRadialGradient shine(QPointF(6.3, 3.6), 3.2);
  shine.setColorAt(0, QColor(255, 255, 255, 220));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shine);
  painter.drawEllipse(head.adjusted(0.5, 0.5, -2, -2));
  painter.restore();
}

void paintDie(QPainter& painter, int face) {
  // Face 0, the empty die, and any value outside 1 to 6 leave the picture blank; this also keeps
  // the kPips index in range.
  if (face < 1 || face > 6) return;
  painter.save();
  const QRectF body(1, 1, 29.5, 29.5);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawRoundedRect(body.translated(1, 1.5), 6, 6);
  QLinearGradient fill(body.topLeft(), body.bottomRight());
  fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
  fill.setColorAt(1, QColor(0xdc, 0xd8, 0xd0));
  painter.setPen(QPen(QColor(0x6a, 0x64, 0x5a), 1));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, 6, 6);

  // Pips on a 3 x 3 grid; which cells each face uses.
  constexpr std::array<qreal, 3> kAt{8.6, 15.75, 22.9};
  static constexpr std::array<std::array<bool, 9>, 6> kPips{{
      {0, 0, 0, 0, 1, 0, 0, 0, 0},
      {1, 0, 0, 0, 0, 0, 0, 0, 1},
      {1, 0, 0, 0, 1, 0, 0, 0, 1},
      {1, 0, 1, 0, 0, 0, 1, 0, 1},
      {1, 0, 1, 0, 1, 0, 1, 0, 1},
      {1, 0, 1, 1, 0, 1, 1, 0, 1},
  }};
  painter.setPen(Qt::NoPen);
  // Cells run row by row, so cell % 3 picks the column and cell / 3 the row. For example, face 3
  // uses cells 0, 4 and 8, the diagonal from the top left.
  for (int cell = 0; cell < 9; ++cell) {
    if (!kPips[face - 1][cell]) continue;
    const QPointF at(kAt[cell % 3], kAt[cell / 3]);
    QRadialGradient pip(at - QPointF(0.8, 0.8), 3.4);
    pip.setColorAt(0, QColor(0x55, 0x4d, 0x45));
    pip.setColorAt(1, QColor(0x12, 0x10, 0x0e));
    painter.setBrush(face == 1 ? QBrush(QColor(0xb3, 0x1b, 0x1b)) : QBrush(pip));
    painter.drawEllipse(at, face == 1 ? 4.2 : 2.9, face == 1 ? 4.2 : 2.9);
  }
  painter.restore();
}

void paintMarker(QPainter& painter, int seat, bool wide) {
  const SeatColours& colour = seatColours(seat);
  painter.save();
  // Rotating 90 degrees clockwise and then shifting right by 22 maps (x, y) to (22 - y, x). The
  // wide arrow's tip at (49.5, 11) therefore lands at (11, 49.5), the bottom middle. This needs
  // the tall width to equal the wide height.
  if (!wide) {
    // The tall marker is the wide one turned to point down.
    painter.translate(geometry::kTallMarkerSize.width(), 0);
    painter.rotate(90);
  }
  const qreal w = geometry::kWideMarkerSize.width();
  const qreal h = geometry::kWideMarkerSize.height();
  const QPolygonF arrow{QPointF(1.5, 4.5),       QPointF(w - 17, 4.5),   QPointF(w - 17, 1),
                        QPointF(w - 1.5, h / 2), QPointF(w - 17, h - 1), QPointF(w - 17, h - 4.5),
                        QPointF(1.5, h - 4.5)};
  QLinearGradient fill(QPointF(0, 0), QPointF(0, h));
  QColor top = colour.light;
  QColor bottom = colour.base;
  top.setAlpha(235);
  bottom.setAlpha(235);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  // The wide white stroke goes down first and the filled arrow with its thin dark edge on top,
  // leaving a white halo outside the outline; alpha 235 lets the square show faintly through.
  painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolygon(arrow);
  painter.setPen(QPen(colour.dark.darker(140), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(fill);
  painter.drawPolygon(arrow);
  painter.restore();
}

void paintToken(QPainter& painter, const QString& text, bool gold) {
  const QColor metal = gold ? colours::kGold : QColor(0xc6, 0xcf, 0xd8);
  painter.save();
  // The face is 30 x 23, and the rim 2.5 px lower and the shadow 3.5 px lower give the coin its
  // depth within the 28 px height.
  const QRectF face(1, 1, 30, 23);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawEllipse(face.translated(0.5, 3.5));
  painter.setBrush(metal.darker(160));  // the coin's edge
  painter.drawEllipse(face.translated(0, 2.5));
  QRadialGradient shine(face.center() - QPointF(6, 6), 22);
  shine.setColorAt(0, metal.lighter(150));
  shine.setColorAt(0.6, metal);
  shine.setColorAt(1, metal.darker(125));
  painter.setPen(QPen(metal.darker(175), 0.9));
  painter.setBrush(shine);
  painter.drawEllipse(face);
  painter.setPen(QPen(metal.darker(130), 0.8));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(face.adjusted(2.5, 2.2, -2.5, -2.2));
  painter.setFont(pixelFont(11));
  drawShadowedText(painter, face.adjusted(0, 0, 0, -0.5), Qt::AlignCenter, text,
                   QColor(0x4a, 0x2e, 0x05), metal.lighter(160));
  painter.restore();
}

}  // namespace art
