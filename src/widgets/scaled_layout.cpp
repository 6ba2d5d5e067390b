/*
 * Keeps one entry per widget, keyed by the widget, and applies it at the current scale. place and
 * setFontPixels record a logical rectangle, position or font size and apply it at once, and
 * setScale reapplies every entry. Calls for the same widget merge into one entry, so a widget may
 * have both a place and a font size.
 */
#include "widgets/scaled_layout.h"

#include "widgets/image_button.h"

#include <QtMath>

#include <algorithm>

void ScaledLayout::place(QWidget* widget, const QRect& logical) {
  // operator[] creates the entry on first use; later calls only update it.
  Entry& entry = entries_[widget];
  entry.widget = widget;
  entry.rect = logical;
  apply(entry);
}

void ScaledLayout::place(ImageButton* button, const QPoint& logical) {
  Entry& entry = entries_[button];
  entry.widget = button;
  entry.rect = QRect(logical, QSize());
  entry.sizedByItself = true;
  apply(entry);
}

void ScaledLayout::setFontPixels(QWidget* widget, int pixels) {
  Entry& entry = entries_[widget];
  entry.widget = widget;
  entry.fontPixels = pixels;
  apply(entry);
}

void ScaledLayout::setScale(qreal scale) {
  scale_ = scale;
  // as_const keeps the shared hash from detaching during the loop.
  for (const Entry& entry : std::as_const(entries_)) apply(entry);
}

QPoint ScaledLayout::toScreen(const QPoint& logical) const {
  return QPoint(qRound(logical.x() * scale_), qRound(logical.y() * scale_));
}

QRect ScaledLayout::toScreen(const QRect& logical) const {
  // Edges are rounded, not sizes, so that neighbours still meet without a gap.
  const QPoint topLeft = toScreen(logical.topLeft());
  // Worked at scale 1.5: a rect at x 1 and width 3 gets a left edge of qRound(1.5) = 2 and a right
  // edge of qRound(6) = 6, so width 4, and a neighbour starting at 4 also starts at 6.
  const QPoint end = toScreen(logical.topLeft() + QPoint(logical.width(), logical.height()));
  return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

void ScaledLayout::apply(const Entry& entry) const {
  QWidget* widget = entry.widget;
  // QPointer turns null once the widget is destroyed, so entries of deleted widgets are skipped
  // but stay in the hash.
  if (!widget) return;
  if (entry.fontPixels > 0) {
    QFont font = widget->font();
    // A floor of one pixel keeps a small size at a low scale from reaching zero.
    font.setPixelSize(std::max(1, qRound(entry.fontPixels * scale_)));
    widget->setFont(font);
  }
  if (!entry.rect) return;
  if (entry.sizedByItself) {
    // The cast holds because sizedByItself is set only by the ImageButton overload of place.
    static_cast<ImageButton*>(widget)->setScale(scale_);
    widget->move(toScreen(entry.rect->topLeft()));
  } else {
    widget->setGeometry(toScreen(*entry.rect));
  }
}
