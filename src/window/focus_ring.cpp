/*
 * Draws the keyboard focus outline, a white rounded line under a narrower blue one. FocusRing is
 * the click-through widget that paints it at the board's scale.
 */
#include "window/focus_ring.h"

#include <QPainter>

namespace art {

namespace {
constexpr QColor kFocusBlue{0x0a, 0x5c, 0xd6};
constexpr qreal kCorner = 4;
}  // namespace

void focusOutline(QPainter& painter, const QRectF& rect) {
  // A pen is centred on its path, so insetting by half its width keeps the 4-pixel line inside
  // rect. The 2.5-pixel blue line leaves 0.75 of white on each side.
  const qreal half = kFocusOutlineWidth / 2.0;
  const QRectF line = rect.adjusted(half, half, -half, -half);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::white, kFocusOutlineWidth));
  painter.drawRoundedRect(line, kCorner, kCorner);
  painter.setPen(QPen(kFocusBlue, kFocusOutlineWidth - 1.5));
  painter.drawRoundedRect(line, kCorner, kCorner);
  painter.restore();
}

}  // namespace art

FocusRing::FocusRing(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("focus_ring"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAccessibleName(QStringLiteral("Marker in focus"));
}

void FocusRing::setScale(qreal scale) {
  scale_ = scale;
  update();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The painter is scaled, so the outline gets the logical size: a 76-pixel widget at scale 2 is
  // drawn as 38.
  painter.scale(scale_, scale_);
  art::focusOutline(painter, QRectF(QPointF(0, 0), QSizeF(size()) / scale_));
}
