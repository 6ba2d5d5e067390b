/*
 * Paints a frame as a filled ground with one of two edges: a rounded stroked outline all around,
 * or a solid strip down the right side. The constructor sets matching contents margins, so a
 * layout's children stay clear of the edge.
 */
#include "widgets/panel.h"

#include <QPainter>

Panel::Panel(const Look& look, QWidget* parent) : QFrame(parent), look_(look) {
  // A layout on the panel keeps inside the edge.
  const int width = look.edgeWidth;
  if (look.where == Edge::AllAround) {
    setContentsMargins(width, width, width, width);
  } else {
    // A right-side panel has no edge elsewhere, so it only needs a right margin.
    setContentsMargins(0, 0, width, 0);
  }
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int width = look_.edgeWidth;
  if (look_.where == Edge::RightSide) {
    painter.fillRect(rect(), look_.ground);
    // rect().right() is the width minus one, so the strip starts at the width minus edgeWidth: on
    // a 200-wide panel a 2-pixel edge covers x 198 and 199.
    painter.fillRect(rect().right() + 1 - width, 0, width, height(), look_.edge);
    return;
  }
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(look_.edge, width));
  painter.setBrush(look_.ground);
  // Half the pen width inset keeps the stroked edge inside the widget.
  const qreal inset = width / 2.0;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), look_.cornerRadius,
                          look_.cornerRadius);
}
