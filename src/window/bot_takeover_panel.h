// The offer to the hosting user when a player has left seat 3 or 4: should a bot take over for
// them? YES keeps the seat in the game, NO drops it. The panel lies over the middle of the board.
#pragma once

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

 signals:
  void yesClicked();
  void noClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* label_bottakeover_;
  int seat_ = 0;
};
