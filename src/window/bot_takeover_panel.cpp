#include "window/bot_takeover_panel.h"

#include "widgets/canvas.h"
#include "widgets/control_art.h"
#include "widgets/image_button.h"
#include "widgets/palette.h"
#include "widgets/plain_text.h"
#include "window/art/art.h"
#include "window/board_geometry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace {

constexpr int kTextPixels = 19;
constexpr int kSmallestPixels = 11;
constexpr QRect kQuestion{8, 6, 337, 24};
constexpr QRect kName{8, 30, 337, 24};
constexpr QPoint kYes{115, 58};
constexpr QPoint kNo{187, 58};

// 19 pixels high where the line fits the panel with this machine's font, smaller where not.
void setFittingText(QLabel* line, const QString& text) {
  int pixels = kTextPixels;
  while (pixels > kSmallestPixels &&
         QFontMetrics(art::pixelFont(pixels, false)).horizontalAdvance(text) > line->width()) {
    --pixels;
  }
  line->setFont(art::pixelFont(pixels, false));
  line->setText(text);
}

QLabel* maroonLine(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
  // The second line is a departed player's name.
  QLabel* line = newPlainLabel(parent);
  line->setObjectName(name);
  line->setAlignment(Qt::AlignCenter);
  line->setGeometry(place);
  setFittingText(line, text);
  QPalette maroon = line->palette();
  maroon.setColor(QPalette::WindowText, art::colours::kMaroon);
  line->setPalette(maroon);
  return line;
}

ImageButton* answer(const QString& name, art::Button picture, const QPoint& place,
                    QWidget* parent) {
  auto* button = new ImageButton(parent);
  button->setObjectName(name);
  button->setPicture([picture](qreal dpr) { return art::button(picture, dpr); });
  button->move(place);
  return button;
}

}  // namespace

BotTakeoverPanel::BotTakeoverPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("panel_bottakeover"));
  setGeometry(geometry::kErrorPanel);
  maroonLine(QStringLiteral("label_question"),
             QStringLiteral("Would you like the bot to take over for"), kQuestion, this);
  label_bottakeover_ =
      maroonLine(QStringLiteral("label_bottakeover"), QStringLiteral("Player?"), kName, this);
  connect(answer(QStringLiteral("button_yes"), art::Button::Yes, kYes, this), &ImageButton::clicked,
          this, &BotTakeoverPanel::yesClicked);
  connect(answer(QStringLiteral("button_no"), art::Button::No, kNo, this), &ImageButton::clicked,
          this, &BotTakeoverPanel::noClicked);
  hide();
}

void BotTakeoverPanel::setPlayer(int seat, const QString& name) {
  seat_ = seat;
  setFittingText(label_bottakeover_, name);
}

void BotTakeoverPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), art::errorPanel(devicePixelRatioF()));
}
