// The highlights of the guidance, laid over the board picture under the pawns and dice: a soft
// glow round the dice and the pawns that have a move, a ring round the selected pawn. The glow
// breathes for a while when it changes, then holds still and the layer's timer stops.
#pragma once

#include "window/guidance.h"
#include "window/pulse.h"

#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <array>

class GuidanceLayer : public QWidget {
  Q_OBJECT

 public:
  struct Scene {
    play::Guidance guidance;
    std::array<QPoint, play::kPawnCount> pawns{};  // the highlighted seat's pawns as drawn now
    // Which of them wait in the start area: a glow on the seat's own coloured disc would not
    // show, so the disc gets a ring instead.
    std::array<bool, play::kPawnCount> waiting{};
    std::array<QPoint, 2> dice{};

    bool operator==(const Scene&) const = default;
  };

  explicit GuidanceLayer(QWidget* parent, int pulseFrames = play::Pulse::kFrames);

  // A changed highlight breathes again; the same one only follows its pawns.
  void setScene(const Scene& scene);
  bool pulsing() const { return timer_.isActive(); }
  // The scene is logical; the layer shows it this many times its size, as the board around it.
  void setScale(qreal scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void tick();
  // The part of the layer the scene draws on.
  QRegion area(const Scene& scene) const;

  Scene scene_;
  qreal scale_ = 1.0;
  play::Pulse pulse_;
  QTimer timer_;
};
