/*
 * Shows a picture produced on demand by a callback. setPicture and setScale store the logical size
 * and scale and resize the button to sizeHint. The picture itself is only requested in paintEvent,
 * at the screen's ratio times the scale.
 */
#include "widgets/image_button.h"

#include <QPainter>

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void ImageButton::setPicture(Picture picture, QSize size) {
  picture_ = std::move(picture);
  size_ = size;
  if (picture_) resize(sizeHint());
  update();
}

void ImageButton::setScale(qreal scale) {
  if (scale == scale_) return;
  scale_ = scale;
  if (picture_) resize(sizeHint());
  update();
}

QPixmap ImageButton::scaledPicture() const {
  // Painted with scale times the pixels, then shown at the screen's ratio: larger, still crisp.
  QPixmap picture = picture_(devicePixelRatioF() * scale_);
  // Worked: on a 2.0 screen at scale 1.5 the picture is painted at ratio 3 and relabelled to ratio
  // 2, so it covers 1.5 times its logical size.
  if (scale_ != 1.0) picture.setDevicePixelRatio(picture.devicePixelRatio() / scale_);
  return picture;
}

QSize ImageButton::sizeHint() const {
  // Worked: 51 by 34 at scale 1.5 is 76.5 by 51, which toSize rounds to 77 by 51; without a
  // picture the hint is an invalid size.
  return picture_ ? (QSizeF(size_) * scale_).toSize() : QSize();
}

void ImageButton::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, scaledPicture());
}
