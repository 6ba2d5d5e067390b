/*
 * Paints the title picture, cached once per ratio under one name. It draws a maroon raised plate,
 * then four seat-coloured pawns in a two-by-two group at its left, then the name in a gold
 * gradient over a dark shadow.
 */
#include "widgets/title_art.h"

#include "widgets/canvas.h"
#include "widgets/palette.h"
#include "widgets/picture_cache.h"

#include <QLinearGradient>

namespace art {

namespace {

constexpr int kSeats = 4;

void paintTitle(QPainter& painter) {
  // One pixel is left around the plate and three below it, room for the shadow that
  // drawRaisedPlate casts right and down.
  const QRectF plate(1, 1, kTitleSize.width() - 2, kTitleSize.height() - 3);
  drawRaisedPlate(painter, plate, 9, colours::kMaroon);

  // A pawn of each seat, left of the name, like the four corners of the board.
  constexpr qreal kPawnRadius = 5.5;
  for (int seat = 1; seat <= kSeats; ++seat) {
    // Worked: seats 1 and 2 share the top row at y 13, at x 18 and 32; seats 3 and 4 take the row
    // at y 27.
    const QPointF centre(18 + (seat - 1) % 2 * 14, 13 + (seat - 1) / 2 * 14);
    // The gradient's centre sits up and to the left of the pawn's centre, so the light side faces
    // there.
    QRadialGradient fill(centre - QPointF(1.5, 1.5), kPawnRadius * 1.4);
    fill.setColorAt(0, seatColours(seat).light);
    fill.setColorAt(1, seatColours(seat).dark);
    painter.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
    painter.setBrush(fill);
    painter.drawEllipse(centre, kPawnRadius, kPawnRadius);
  }

  QFont name = pixelFont(27);
  name.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  painter.setFont(name);
  QLinearGradient gold(0, plate.top() + 8, 0, plate.bottom() - 8);
  gold.setColorAt(0, colours::kGold.lighter(130));
  gold.setColorAt(1, colours::kGold.darker(115));
  // The text starts at x 45, past the pawns' right edge at 32 + 5.5 = 37.5.
  const QRectF text = plate.adjusted(44, 0, -8, -2);
  painter.setPen(colours::kMaroon.darker(250));
  painter.drawText(text.translated(0, 1.5), Qt::AlignCenter, QStringLiteral("RELLODAN"));
  // A pen built from the gradient brush colours the glyphs; the shadow drawn 1.5 lower before it
  // shows beneath them.
  painter.setPen(QPen(QBrush(gold), 1));
  painter.drawText(text, Qt::AlignCenter, QStringLiteral("RELLODAN"));
}

}  // namespace

QPixmap titlePicture(qreal dpr) {
  return cachedPicture(QStringLiteral("title"), kTitleSize, dpr, paintTitle);
}

}  // namespace art
