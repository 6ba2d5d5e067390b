// The offer to the hosting user when a player has left seat 3 or 4: should a bot take over for
// them? YES keeps the seat in the game, NO drops it. The panel lies over the middle of the board.
#pragma once

#include "widgets/scaled_layout.h"

#include <QWidget>

class QLabel;

class BotTakeoverPanel : public QWidget {
  Q_OBJECT

 public:
  // Hidden until offered; `parent` is the board picture's panel.
  explicit BotTakeoverPanel(QWidget* parent);

  // The departed player's name, and the seat the answer is for.
  void setPlayer(int seat, const QString& name);
  int seat() const { return seat_; }
  // Follows the board's scale.
  void setScale(qreal scale) { layout_.setScale(scale); }

 signals:
  void yesClicked();
  void noClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* maroonLine(const QString& name, const QString& text, const QRect& place);
  // 19 pixels high where the line fits the panel with this machine's font, smaller where not.
  void setFittingText(QLabel* line, const QString& text);

  ScaledLayout layout_;
  QLabel* label_bottakeover_;
  int seat_ = 0;
};
