/*
 * Builds the bot take-over offer, which fills the error panel's place. It holds two maroon lines
 * and YES and NO buttons, placed through a ScaledLayout, over the error panel picture that
 * paintEvent draws at the current scale. setPlayer records the seat and writes the name on the
 * second line, shrinking the font until it fits. The buttons' clicks go out as yesClicked and
 * noClicked, and the panel starts hidden.
 */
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

// Font heights in pixels: lines start at 19 and shrink no lower than 11.
constexpr int kTextPixels = 19;
constexpr int kSmallestPixels = 11;
constexpr QRect kQuestion{8, 6, 337, 24};
constexpr QRect kName{8, 30, 337, 24};
constexpr QPoint kYes{115, 58};
constexpr QPoint kNo{187, 58};

// The button keeps a spoken name for screen readers and a picture made at whatever pixel ratio it
// asks for.
ImageButton* answer(const QString& name, const QString& spoken, art::Button picture,
                    QWidget* parent) {
  auto* button = new ImageButton(parent);
  button->setObjectName(name);
  button->setAccessibleName(spoken);
  button->setPicture([picture](qreal dpr) { return art::button(picture, dpr); },
                     art::buttonSize(picture));
  return button;
}

}  // namespace

BotTakeoverPanel::BotTakeoverPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("panel_bottakeover"));
  setAccessibleName(QStringLiteral("Bot take-over"));
  layout_.place(this, geometry::kErrorPanel);
  maroonLine(QStringLiteral("label_question"),
             QStringLiteral("Would you like the bot to take over for"), kQuestion);
  label_bottakeover_ =
      maroonLine(QStringLiteral("label_bottakeover"), QStringLiteral("Player?"), kName);
  ImageButton* yes =
      answer(QStringLiteral("button_yes"), QStringLiteral("Yes"), art::Button::Yes, this);
  layout_.place(yes, kYes);
  connect(yes, &ImageButton::clicked, this, &BotTakeoverPanel::yesClicked);
  ImageButton* no =
      answer(QStringLiteral("button_no"), QStringLiteral("No"), art::Button::No, this);
  layout_.place(no, kNo);
  connect(no, &ImageButton::clicked, this, &BotTakeoverPanel::noClicked);
  hide();
}

QLabel* BotTakeoverPanel::maroonLine(const QString& name, const QString& text, const QRect& place) {
  // The second line is a departed player's name.
  QLabel* line = newPlainLabel(this);
  line->setObjectName(name);
  line->setAlignment(Qt::AlignCenter);
  layout_.place(line, place);
  setFittingText(line, text);
  QPalette maroon = line->palette();
  maroon.setColor(QPalette::WindowText, art::colours::kMaroon);
  line->setPalette(maroon);
  return line;
}

void BotTakeoverPanel::setFittingText(QLabel* line, const QString& text) {
  // Fitted at the designed size: the scale grows the font and the line alike.
  const int width = qRound(line->width() / layout_.scale());
  int pixels = kTextPixels;
  while (pixels > kSmallestPixels &&
         QFontMetrics(art::pixelFont(pixels, false)).horizontalAdvance(text) > width) {
    --pixels;
  }
  line->setFont(art::pixelFont(pixels, false));
  layout_.setFontPixels(line, pixels);
  line->setText(text);
}

void BotTakeoverPanel::setPlayer(int seat, const QString& name) {
  seat_ = seat;
  setFittingText(label_bottakeover_, name);
}

void BotTakeoverPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The panel's picture is drawn over the whole widget, made at its pixel ratio times the scale.
  painter.drawPixmap(rect(), art::errorPanel(devicePixelRatioF() * layout_.scale()));
}
