#include "window/pulse.h"

#include <cmath>
#include <numbers>

namespace play {

bool Pulse::advance() {
  if (running()) ++frame_;
  return running();
}

qreal Pulse::level() const {
  if (!running()) return kStillLevel;
  // Starts bright, so a new highlight is seen at once.
  const qreal angle = 2 * std::numbers::pi * (frame_ % kFramesPerBreath) / kFramesPerBreath;
  return 0.75 + 0.25 * std::cos(angle);
}

}  // namespace play
