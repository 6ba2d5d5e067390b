/*
 * Holds received messages in arrival order with a count per origin, and hands them to the handler
 * one at a time. When neither the timer nor a posted pass is active, append() posts firstPass().
 * Each tick() takes the front entry and keeps the timer running only while more entries wait. It
 * sets handling_ around the handler call, so a tick() that arrives during the handler postpones
 * instead of handling.
 */
#include "net/receive_queue.h"

#include "net/wire_codec.h"

namespace net {

ReceiveQueue::ReceiveQueue(int periodMs, Handler handler, QObject* parent)
    : QObject(parent), handler_(std::move(handler)) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(periodMs);
  connect(&timer_, &QTimer::timeout, this, &ReceiveQueue::tick);
}

void ReceiveQueue::append(int origin, std::string message) {
  // Truncating here means no handler ever sees more than kMaxEntryLength bytes.
  if (message.size() > wire::kMaxEntryLength) message.resize(wire::kMaxEntryLength);
  entries_.push_back({origin, std::move(message)});
  ++waiting_[origin];
  if (!timer_.isActive() && !passPending_) {
    passPending_ = true;
    QMetaObject::invokeMethod(this, &ReceiveQueue::firstPass, Qt::QueuedConnection);
  }
}

void ReceiveQueue::firstPass() {
  passPending_ = false;
  tick();
}

void ReceiveQueue::discard(int origin) {
  std::erase_if(entries_, [origin](const QueueEntry& entry) { return entry.origin == origin; });
  waiting_.erase(origin);
}

std::size_t ReceiveQueue::waiting(int origin) const {
  const auto found = waiting_.find(origin);
  return found == waiting_.end() ? 0 : found->second;
}

void ReceiveQueue::tick() {
  // A handler that opens a nested event loop (a message box) must not see the next message
  // before it has finished with its own; the timer asks again later.
  if (handling_) {
    if (!timer_.isActive()) timer_.start();
    return;
  }
  if (entries_.empty()) {
    timer_.stop();
    return;
  }
  const QueueEntry entry = std::move(entries_.front());
  entries_.pop_front();
  // The count is erased at zero so waiting_ holds only origins that still have entries; two
  // messages from origin 3 leave a count of 1 after this tick.
  if (--waiting_[entry.origin] == 0) waiting_.erase(entry.origin);
  if (entries_.empty()) {
    timer_.stop();
  } else if (!timer_.isActive()) {
    timer_.start();
  }
  handling_ = true;
  handler_(entry);
  handling_ = false;
}

}  // namespace net
