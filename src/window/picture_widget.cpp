/*
 * Shows one pixmap stretched to the widget, drawn only when needed. setPicture stores a Source,
 * and takeWaiting runs it at the next paint, at picture(), or at once while the widget is visible.
 * A result whose cacheKey matches the shown pixmap causes no repaint.
 */
#include "window/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

PictureWidget::PictureWidget(const QString& objectName, QWidget* parent) : QWidget(parent) {
  setObjectName(objectName);
}

void PictureWidget::setPicture(Source source) {
  waiting_ = std::move(source);
  // Out of sight, update() only schedules a paint; on screen, the picture is drawn now and
  // repainted only if it changed.
  if (!isVisible() || takeWaiting()) update();
}

const QPixmap& PictureWidget::picture() const {
  takeWaiting();
  return picture_;
}

bool PictureWidget::takeWaiting() const {
  if (!waiting_) return false;
  // waiting_ is cleared before the source runs, so each source runs at most once.
  QPixmap next = std::exchange(waiting_, nullptr)();
  if (next.cacheKey() == picture_.cacheKey()) return false;
  picture_ = std::move(next);
  return true;
}

void PictureWidget::paintEvent(QPaintEvent*) {
  takeWaiting();
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
}

// Accepting the press makes the release come to this widget.
void PictureWidget::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PictureWidget::mouseReleaseEvent(QMouseEvent* event) {
  emit released(event->button());
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit clicked();
  }
}
