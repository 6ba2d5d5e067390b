#include "widgets/image_button.h"

#include <QPainter>

ImageButton::ImageButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void ImageButton::setPicture(Picture picture) {
  picture_ = std::move(picture);
  if (picture_) resize(picture_(devicePixelRatioF()).deviceIndependentSize().toSize());
  update();
}

QSize ImageButton::sizeHint() const {
  return picture_ ? picture_(devicePixelRatioF()).deviceIndependentSize().toSize() : QSize();
}

void ImageButton::paintEvent(QPaintEvent*) {
  if (!picture_) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_(devicePixelRatioF()));
}
