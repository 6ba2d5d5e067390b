#include "window/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

PictureWidget::PictureWidget(const QString& objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
}

void PictureWidget::setPicture(const QPixmap& picture) {
  if (picture.cacheKey() == picture_.cacheKey()) return;
  picture_ = picture;
  update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->button());
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}
