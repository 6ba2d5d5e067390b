#pragma once
// Received messages wait here and are handed on one per timer tick, each handled to its end
// (including what it sends) before the next is looked at. The timer runs only while messages
// wait; the first message after an idle spell goes on the very next pass of the event loop, a
// posted call that costs less than arming a timer.

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>
#include <string>

namespace net {

struct QueueEntry {
  int origin;  // the slot of the connection it came on; 0 on a main window
  std::string message;
};

class ReceiveQueue : public QObject {
  Q_OBJECT

 public:
  using Handler = std::function<void(const QueueEntry&)>;

  ReceiveQueue(int periodMs, Handler handler, QObject* parent = nullptr);

  void append(int origin, std::string message);
  // Forgets the waiting messages of one origin (a connection that has closed).
  void discard(int origin);
  std::size_t size() const { return entries_.size(); }
  // How many messages of one origin wait.
  std::size_t waiting(int origin) const;
  bool ticking() const { return passPending_ || timer_.isActive(); }

 private:
  void firstPass();
  void tick();

  Handler handler_;
  std::deque<QueueEntry> entries_;
  std::map<int, std::size_t> waiting_;
  QTimer timer_;
  bool handling_ = false;
  bool passPending_ = false;
};

}  // namespace net
