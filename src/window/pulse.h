// The breathing of a highlight: a level that rises and falls a few times, frame by frame, and
// then holds still, so that an idle window stops waking up.
#pragma once

#include <QtGlobal>

namespace play {

class Pulse {
 public:
  static constexpr int kFrameMs = 100;  // 10 frames a second
  static constexpr int kFrames = 100;   // 10 seconds, then still
  static constexpr int kFramesPerBreath = 16;
  static constexpr qreal kStillLevel = 1.0;

  explicit Pulse(int frames = kFrames) : frames_(frames) {}

  // From the first frame again.
  void restart() { frame_ = 0; }
  // One frame on; false once the pulse holds still.
  bool advance();
  bool running() const { return frame_ < frames_; }
  // 0.5 to 1 while it runs, kStillLevel after.
  qreal level() const;

 private:
  int frames_;
  int frame_ = 0;
};

}  // namespace play
