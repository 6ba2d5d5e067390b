#include "widgets/panel.h"

#include <QPainter>

namespace {

constexpr Qt::Edges kAllSides = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

}  // namespace

Panel::Panel(const Look& look, QWidget* parent) : QFrame(parent), look_(look) {
  // A layout on the panel keeps inside the edge.
  const auto width = [&look](Qt::Edge side) { return look.sides & side ? look.edgeWidth : 0; };
  setContentsMargins(width(Qt::LeftEdge), width(Qt::TopEdge), width(Qt::RightEdge),
                     width(Qt::BottomEdge));
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int width = look_.edgeWidth;
  if (look_.sides == kAllSides) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(look_.edge, width));
    painter.setBrush(look_.ground);
    const qreal inset = width / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
                            look_.cornerRadius, look_.cornerRadius);
    return;
  }
  painter.fillRect(rect(), look_.ground);
  const QRect all = rect();
  if (look_.sides & Qt::LeftEdge)
    painter.fillRect(all.x(), all.y(), width, all.height(), look_.edge);
  if (look_.sides & Qt::RightEdge)
    painter.fillRect(all.right() + 1 - width, all.y(), width, all.height(), look_.edge);
  if (look_.sides & Qt::TopEdge) painter.fillRect(all.x(), all.y(), all.width(), width, look_.edge);
  if (look_.sides & Qt::BottomEdge)
    painter.fillRect(all.x(), all.bottom() + 1 - width, all.width(), width, look_.edge);
}
