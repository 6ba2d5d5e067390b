/*
 * Paints the plates and frames laid over the board, each in its own box from the origin, sized by
 * the geometry constants. The NOT PLAYING and WINNER plates build on drawRaisedPlate and
 * drawShadowedText and leave their pen, brush and font set on the painter. The eyes, turn frame,
 * warning and error panel save and restore the painter, and the progress bar only fills.
 */
#include "window/art/plate_art.h"

#include "widgets/canvas.h"
#include "widgets/palette.h"
#include "window/board_geometry.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art {

namespace {

void drawStar(QPainter& painter, const QPointF& centre, qreal outer, const QColor& colour) {
  QPolygonF star;
  // Ten points at 36 degree steps alternate between outer and 0.45 x outer, starting at 90
  // degrees, which QLineF::fromPolar points straight up, so the five-pointed star stands upright.
  for (int i = 0; i < 10; ++i) {
    star << centre + QLineF::fromPolar(i % 2 == 0 ? outer : outer * 0.45, 90 + i * 36).p2();
  }
  painter.setPen(QPen(colour.darker(160), 0.8));
  painter.setBrush(colour);
  painter.drawPolygon(star);
}

}  // namespace

void paintNotPlaying(QPainter& painter) {
  const QRectF box(QPointF(0, 0), geometry::kNotPlayingSize);
  drawRaisedPlate(painter, box, 5, QColor(0x5b, 0x62, 0x6b));
  painter.setPen(QPen(QColor(0xe2, 0x3a, 0x2f), 1.4));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(box.adjusted(2.5, 2.5, -3.5, -4), 3, 3);
  painter.setFont(pixelFont(8));
  // The two words split the 31 px height: NOT in rows 3 to 15, PLAYING in rows 13 to 26.
  drawShadowedText(painter, box.adjusted(0, 3, -1, -16), Qt::AlignCenter, QStringLiteral("NOT"),
                   Qt::white, Qt::black);
  drawShadowedText(painter, box.adjusted(0, 13, -1, -5), Qt::AlignCenter, QStringLiteral("PLAYING"),
                   Qt::white, Qt::black);
}

void paintWinner(QPainter& painter) {
  const QRectF box(QPointF(0, 0), geometry::kWinnerSize);
  // The plate starts 8 px down so the stars drawn next rise over its top edge; the big star's top
  // point reaches y = 1.
  drawRaisedPlate(painter, box.adjusted(0, 8, 0, 0), 12, colours::kGold);
  painter.setPen(QPen(QColor(0x8a, 0x5a, 0x00), 1.2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(box.adjusted(4, 12, -5, -6), 9, 9);
  // Three stars standing on the top edge.
  drawStar(painter, QPointF(box.center().x(), 11), 10, QColor(0xff, 0xe0, 0x4d));
  drawStar(painter, QPointF(box.center().x() - 22, 14), 7, QColor(0xff, 0xe9, 0x80));
  drawStar(painter, QPointF(box.center().x() + 22, 14), 7, QColor(0xff, 0xe9, 0x80));
  painter.setFont(pixelFont(12));
  drawShadowedText(painter, QRectF(0, 24, box.width() - 1, 16), Qt::AlignCenter,
                   QStringLiteral("THE"), QColor(0x5c, 0x36, 0x00), QColor(255, 255, 255, 150));
  painter.setFont(pixelFont(22));
  drawShadowedText(painter, QRectF(0, 38, box.width() - 1, 28), Qt::AlignCenter,
                   QStringLiteral("WINNER"), QColor(0x7a, 0x10, 0x10), QColor(255, 255, 255, 160));
}

void paintEyes(QPainter& painter) {
  painter.save();
  // Two 16 px eyes at x 1.5 and 19.5 end at 35.5, inside the 37 px box.
  for (const qreal left : {1.5, 19.5}) {
    const QRectF eye(left, 1, 16, 14.5);
    painter.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.1));
    QRadialGradient white(eye.center() - QPointF(2, 2), 10);
    white.setColorAt(0, Qt::white);
    white.setColorAt(1, QColor(0xd5, 0xd8, 0xde));
    painter.setBrush(white);
    painter.drawEllipse(eye);
    // Pupils glance sideways, like someone watching the board.
    const QPointF pupil = eye.center() + QPointF(2.4, 1.2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3b, 0x6e, 0xa8));
    painter.drawEllipse(pupil, 4.2, 4.2);
    painter.setBrush(QColor(0x10, 0x10, 0x10));
    painter.drawEllipse(pupil, 2.3, 2.3);
    painter.setBrush(Qt::white);
    painter.drawEllipse(pupil + QPointF(-1.2, -1.3), 0.9, 0.9);
  }
  painter.restore();
}

void paintTurnFrame(QPainter& painter, int seat) {
  const SeatColours& colour = seatColours(seat);
  const QRectF box(QPointF(0, 0), geometry::kTurnFrameSize);
  painter.save();
  painter.setBrush(Qt::NoBrush);
  QColor glow = colour.light;
  // Three strokes on the same outline, 7, 5 and 3 px wide with alpha 50, 90 and 130, pile up so
  // the glow is densest at the line and fades either side. The solid 3 px seat-coloured line then
  // goes over them.
  for (int ring = 0; ring < 3; ++ring) {
    glow.setAlpha(50 + 40 * ring);
    painter.setPen(QPen(glow, 7 - 2 * ring));
    painter.drawRoundedRect(box.adjusted(3.5, 3.5, -3.5, -3.5), 14, 14);
  }
  painter.setPen(QPen(colour.base, 3));
  painter.drawRoundedRect(box.adjusted(3.5, 3.5, -3.5, -3.5), 14, 14);
  painter.setPen(QPen(QColor(255, 255, 255, 170), 1));
  painter.drawRoundedRect(box.adjusted(5.5, 5.5, -5.5, -5.5), 12, 12);
  painter.restore();
}

void paintWarning(QPainter& painter, bool bright) {
  const QRectF box(QPointF(0, 0), geometry::kWarningSize);
  painter.save();
  // The bright and dark variants share one layout and differ only in their colours.
  painter.setPen(QPen(bright ? QColor(0xff, 0x24, 0x24) : QColor(0x7a, 0x00, 0x00), 1));
  painter.setBrush(bright ? QColor(0xff, 0xf3, 0xc4) : QColor(0xe8, 0xd6, 0xa8));
  painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  painter.setFont(pixelFont(10));
  painter.setPen(bright ? QColor(0xff, 0x10, 0x10) : QColor(0x70, 0x00, 0x00));
  painter.drawText(box.adjusted(0, 0, 0, -0.5), Qt::AlignCenter, QStringLiteral("WARNING"));
  painter.restore();
}

void paintErrorPanel(QPainter& painter) {
  const QRectF box(QPointF(0, 0), geometry::kErrorPanel.size());
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 80));
  // The shadow is offset by 3 and 4, and the body is inset by 4 and 5 on the right and bottom, so
  // the shadow shows along those edges.
  painter.drawRoundedRect(box.adjusted(3, 4, 0, 0), 12, 12);
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, colours::kPanel);
  fill.setColorAt(1, colours::kPanel.darker(110));
  painter.setPen(QPen(colours::kMaroon, 3));
  painter.setBrush(fill);
  painter.drawRoundedRect(box.adjusted(1.5, 1.5, -4, -5), 11, 11);
  painter.setPen(QPen(mix(colours::kMaroon, colours::kPanel, 0.6), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(box.adjusted(5.5, 5.5, -8, -9), 8, 8);
  painter.restore();
}

void paintProgressBar(QPainter& painter, int seat) {
  const SeatColours& colour = seatColours(seat);
  const QRectF box(0, 0, geometry::kProgressFullWidth, geometry::kProgressHeight);
  // Only vertical shading, so stretching the picture sideways keeps it intact.
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, colour.light);
  fill.setColorAt(0.45, colour.base);
  fill.setColorAt(0.9, colour.dark);
  fill.setColorAt(1, colour.dark.darker(150));
  painter.fillRect(box, fill);
  // A 2 px translucent white stripe from y 2 runs the full width, so stretching sideways leaves it
  // unchanged too.
  painter.fillRect(QRectF(0, 2, box.width(), 2), QColor(255, 255, 255, 90));
}

}  // namespace art
