#include "window/art/app_icon.h"

#include "window/art/art.h"
#include "window/board_geometry.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace art {

QImage appIcon(int size) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);

  // Drawn at least at full size and scaled down smoothly (a painter does not draw below one
  // pixel a unit), at the icon's resolution above that.
  const qreal boardScale = std::max(1.0, qreal(size) / geometry::kBoardSize.width());
  QPainterPath rounded;
  rounded.addRoundedRect(QRectF(0, 0, size, size), size * 0.12, size * 0.12);
  painter.setClipPath(rounded);
  const QPixmap boardPicture = board(boardScale);
  painter.drawPixmap(QRectF(0, 0, size, size), boardPicture, QRectF(boardPicture.rect()));

  // A five, big enough to read at 16 pixels, in the lower right.
  const qreal dieSide = size * 0.5;
  const qreal dieScale = std::max(1.0, dieSide / geometry::kDieSize.width());
  const QRectF dieRect(size - dieSide - size * 0.06, size - dieSide - size * 0.06, dieSide,
                       dieSide * geometry::kDieSize.height() / geometry::kDieSize.width());
  painter.setClipping(false);
  const QPixmap diePicture = die(5, dieScale);
  painter.drawPixmap(dieRect, diePicture, QRectF(diePicture.rect()));
  return icon;
}

}  // namespace art
