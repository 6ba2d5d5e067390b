// A panel of the dialogs: a plain ground with an edge, round-cornered all around or a line down
// its right side only. What lies on it keeps its own look.
#pragma once

#include <QColor>
#include <QFrame>

class Panel : public QFrame {
  Q_OBJECT

 public:
  enum class Edge { AllAround, RightSide };

  struct Look {
    QColor ground;
    QColor edge;
    int edgeWidth = 1;
    int cornerRadius = 0;  // only when the edge goes all around
    Edge where = Edge::AllAround;
  };

  Panel(const Look& look, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Look look_;
};
