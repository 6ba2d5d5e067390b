/*
 * Draws and caches the shared control pictures. button maps each Button kind to a cache name, a
 * caption and a colour and paints them through drawButton, while tickBox paints an empty or ticked
 * box. Both go through cachedPicture under fixed names, so each picture is painted only the first
 * time its name is asked for at a ratio. buttonSize gives the logical size used both for painting
 * and by callers laying the buttons out.
 */
#include "widgets/control_art.h"

#include "widgets/canvas.h"
#include "widgets/palette.h"
#include "widgets/picture_cache.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace art {

namespace {

void paintTickBox(QPainter& painter, bool ticked) {
  // The 30-pixel box fits the 36 by 34 picture together with its shadow offset of 1 right and 1.5
  // down: 3 + 30 + 1 = 34 across and 2 + 30 + 1.5 = 33.5 down.
  const QRectF box(3, 2, 30, 30);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 60));
  painter.drawRoundedRect(box.translated(1, 1.5), 6, 6);
  QLinearGradient fill(box.topLeft(), box.bottomLeft());
  fill.setColorAt(0, QColor(0xe9, 0xe4, 0xda));
  fill.setColorAt(0.3, Qt::white);
  painter.setPen(QPen(colours::kMaroon, 1.6));
  painter.setBrush(fill);
  painter.drawRoundedRect(box, 6, 6);
  if (ticked) {
    QPainterPath tick;
    tick.moveTo(box.left() + 6, box.top() + 15);
    tick.lineTo(box.left() + 12.5, box.top() + 22.5);
    tick.lineTo(box.left() + 25, box.top() + 6.5);
    painter.setBrush(Qt::NoBrush);
    // The tick is stroked twice along the same path, a wide dark green line and then a narrower
    // bright one, which leaves a dark outline around it.
    painter.setPen(QPen(QColor(0x0e, 0x5c, 0x1d), 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
    painter.setPen(QPen(QColor(0x3c, 0xb8, 0x4c), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
  }
  painter.restore();
}

}  // namespace

QPixmap button(Button kind, qreal dpr) {
  struct Look {
    const char* name;
    QString text;
    QColor colour;
  };
  // The lambda picks the look once; every enumerator returns, so control can only fall past the
  // switch for a value outside the enum.
  const Look look = [kind]() -> Look {
    switch (kind) {
      case Button::Pass: return {"button_pass", QStringLiteral("PASS"), QColor(0xe0, 0x7b, 0x1f)};
      case Button::StartGame:
        return {"button_start", QStringLiteral("START\nGAME"), QColor(0x2f, 0x9a, 0x3e)};
      case Button::Ok: return {"button_ok", QStringLiteral("OK"), QColor(0x2f, 0x6f, 0xc0)};
      case Button::Yes: return {"button_yes", QStringLiteral("YES"), QColor(0x2f, 0x9a, 0x3e)};
      case Button::No: return {"button_no", QStringLiteral("NO"), QColor(0xc8, 0x32, 0x2b)};
    }
    Q_UNREACHABLE();
  }();
  const bool start = kind == Button::StartGame;
  const QSize size = buttonSize(kind);
  // The cache key is the name alone, so a caption, colour or font size changed for a name already
  // painted at a ratio keeps showing the old picture; START GAME gets 17 pixels, every other kind
  // 13.
  return cachedPicture(QLatin1String(look.name), size, dpr, [look, size, start](QPainter& p) {
    drawButton(p, QRectF(QPointF(0, 0), size), look.colour, look.text, start ? 17 : 13);
  });
}

QSize buttonSize(Button kind) { return kind == Button::StartGame ? kStartButtonSize : kButtonSize; }

QPixmap tickBox(bool ticked, qreal dpr) {
  return cachedPicture(ticked ? QStringLiteral("box_ticked") : QStringLiteral("box_unticked"),
                       kTickBoxSize, dpr, [ticked](QPainter& p) { paintTickBox(p, ticked); });
}

}  // namespace art
