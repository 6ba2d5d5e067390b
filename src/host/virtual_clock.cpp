/*
 * Keeps three one-shot timers in an array indexed by TimerId. Time is a millisecond count that
 * moves only when a timer fires or advance is called.
 */
#include "host/virtual_clock.h"

namespace host {

void VirtualClock::arm(TimerId timer, int intervalMs) {
  Timer& t = slot(timer);
  // Same semantics as a window timer: re-arming a running timer with the same interval leaves
  // its countdown alone.
  if (t.running && t.interval == intervalMs) return;
  t.running = true;
  t.interval = intervalMs;
  t.due = now_ + intervalMs;
  // Each arming gets a larger number, so of two timers due at once the one armed earlier fires
  // first.
  t.armedAt = ++armings_;
}

void VirtualClock::stop(TimerId timer) { slot(timer).running = false; }

VirtualClock::Timer* VirtualClock::nextDue() {
  Timer* next = nullptr;
  for (Timer& t : timers_) {
    if (!t.running) continue;
    if (next == nullptr || t.due < next->due || (t.due == next->due && t.armedAt < next->armedAt)) {
      next = &t;
    }
  }
  return next;
}

void VirtualClock::fire(Timer& timer) {
  // Time jumps to the due moment. The timer stops before the handler runs, so the handler may arm
  // it again.
  now_ = timer.due;
  timer.running = false;
  if (handler_) handler_(static_cast<TimerId>(&timer - timers_.data()));
}

bool VirtualClock::fireNext() {
  Timer* next = nextDue();
  if (next == nullptr) return false;
  fire(*next);
  return true;
}

void VirtualClock::advance(std::int64_t ms) {
  const std::int64_t until = now_ + ms;
  // nextDue is read again after each firing, so a timer armed by a handler also fires if it falls
  // due within the span.
  for (Timer* next = nextDue(); next != nullptr && next->due <= until; next = nextDue()) {
    fire(*next);
  }
  // Time ends at the span's end even when no timer fell due.
  now_ = until;
}

}  // namespace host
