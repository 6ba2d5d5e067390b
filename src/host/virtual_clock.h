#pragma once
// A scheduler whose time moves only when told to: tests and the simulator run the host's timers
// without waiting, in the order they fall due.

#include <array>
#include <cstdint>
#include <functional>

#include "host/host_ports.h"

namespace host {

class VirtualClock : public Scheduler {
 public:
  // Called for every timer that falls due; the timer has already stopped (one-shot).
  void setHandler(std::function<void(TimerId)> handler) { handler_ = std::move(handler); }

  void arm(TimerId timer, int intervalMs) override;
  void stop(TimerId timer) override;

  bool isRunning(TimerId timer) const { return slot(timer).running; }
  int interval(TimerId timer) const { return slot(timer).interval; }
  // Milliseconds until the timer falls due; only meaningful while it runs.
  std::int64_t remaining(TimerId timer) const { return slot(timer).due - now_; }
  std::int64_t now() const { return now_; }

  // Moves time on to the next due timer and fires it; false when no timer runs.
  bool fireNext();
  // Moves time on by the span, firing every timer that falls due within it, in order.
  void advance(std::int64_t ms);

 private:
  struct Timer {
    bool running = false;
    int interval = 0;
    std::int64_t due = 0;
    std::uint64_t armedAt = 0;  // breaks ties between timers due at the same moment
  };
  Timer& slot(TimerId timer) { return timers_[static_cast<int>(timer)]; }
  const Timer& slot(TimerId timer) const { return timers_[static_cast<int>(timer)]; }
  // The running timer due first, or nullptr.
  Timer* nextDue();
  void fire(Timer& timer);

  std::array<Timer, 3> timers_{};
  std::function<void(TimerId)> handler_;
  std::int64_t now_ = 0;
  std::uint64_t armings_ = 0;
};

}  // namespace host
