/*
 * Paints a push button by hand. The plate's fill depends on the button's state, checked in the
 * order pressed, hovered, then a top-to-bottom gradient at rest. Focus widens the edge and turns
 * it gold. Hover repaints depend on the WA_Hover attribute set in the constructor.
 */
#include "widgets/maroon_button.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor kTop{0xa8, 0x26, 0x26};
const QColor kBottom{0x70, 0x00, 0x00};
const QColor kHover{0xb8, 0x30, 0x30};
const QColor kPressed{0x5a, 0x00, 0x00};
const QColor kEdge{0x4a, 0x00, 0x00};
const QColor kFocusEdge{0xe8, 0xbe, 0x4a};
constexpr qreal kCornerRadius = 5;

}  // namespace

MaroonButton::MaroonButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAttribute(Qt::WA_Hover);  // repainted as the mouse comes and goes
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
}

void MaroonButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);

  const int edgeWidth = hasFocus() ? 2 : 1;
  // A pen straddles its outline, so insetting by half its width keeps the whole stroke inside
  // rect(): a focus edge of 2 insets by 1.
  const qreal inset = edgeWidth / 2.0;
  const QRectF plate = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  // Pressed is tested first, so a pressed button under the mouse shows the pressed colour, not the
  // hover one.
  if (isDown()) {
    painter.setBrush(kPressed);
  } else if (underMouse()) {
    painter.setBrush(kHover);
  } else {
    QLinearGradient shade(plate.topLeft(), plate.bottomLeft());
    shade.setColorAt(0, kTop);
    shade.setColorAt(1, kBottom);
    painter.setBrush(shade);
  }
  painter.setPen(QPen(hasFocus() ? kFocusEdge : kEdge, edgeWidth));
  painter.drawRoundedRect(plate, kCornerRadius, kCornerRadius);

  painter.setPen(Qt::white);
  // TextShowMnemonic underlines an ampersand-marked letter instead of drawing the ampersand.
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
