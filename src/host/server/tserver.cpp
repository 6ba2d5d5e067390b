/*
 * Connects Qt sockets and timers to the game core. Accepted connections take slots 1 to kSlots,
 * and their lines wait in a receive queue that hands them on every 10 ms. Calls into the core go
 * through the recorder, and the core answers through send and close (host::Outbox) and asks for
 * countdowns through arm and stop (host::Scheduler). A new connection waits in pending_ until the
 * core first sends to or closes a slot, which binds it there. Every entry point that can make the
 * core write ends with flushWritten.
 */
#include "host/server/tserver.h"

#include "host/server/record_files.h"
#include "net/socket_error.h"

namespace {

// Period in milliseconds given to the receive queue whose entries reach socktimerTimer.
constexpr int kQueuePeriodMs = 10;
// A connection with this many requests waiting is not one of ours: a user clicks far slower than
// the queue drains.
constexpr std::size_t kWaitingLimit = 256;

}  // namespace

TServer::TServer(Options options, QObject* parent)
    : QObject(parent),
      socktimer_(kQueuePeriodMs, [this](const net::QueueEntry& entry) { socktimerTimer(entry); }),
      timeScale_(options.timeScale),
      loginTimeMs_(options.loginTimeMs),
      random_(options.seed),
      recorder_(*this, random_, options.dedicated, [this] { return clock_.elapsed(); }) {
  clock_.start();
  setObjectName(QStringLiteral("Server"));
  Sock1_.setObjectName(QStringLiteral("Sock1"));
  Sock1_.setPort(options.port);
  Sock1_.setInputLimit(protocol::kInputBound);
  // A peer that stops reading must not grow the host without end; its slot goes as on a hang-up.
  Sock1_.setOutputLimit(protocol::kOutputBound);
  connect(&Sock1_, &net::LineSocket::acceptPending, this, &TServer::Sock1Accept);

  timer1_.setObjectName(QStringLiteral("timer1"));
  computertimer_.setObjectName(QStringLiteral("computertimer"));
  idletimer_.setObjectName(QStringLiteral("idletimer"));
  // One-shot: the core arms each countdown itself through arm, so a repeating timer would fire
  // again unasked.
  for (QTimer* timer : {&timer1_, &computertimer_, &idletimer_}) {
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
  }
  host::HostOptions hostOptions;
  hostOptions.dedicated = options.dedicated;
  host::Scheduler& scheduler = *this;
  // The core gets the recorder as its outbox and this object as its scheduler. The recorder can
  // reach the core only once it exists, hence setCore right after.
  core_ = std::make_unique<host::GameHost>(recorder_, scheduler, random_, hostOptions);
  recorder_.setCore(*core_);
  // A notice to all goes into the record first, then to the optional monitor.
  core_->setMonitor([this](std::string_view notice) {
    recorder_.noticeToAll(notice);
    if (monitor_) monitor_(notice);
  });
  for (const auto& [timer, id] : {std::pair{&timer1_, host::TimerId::Turn},
                                  std::pair{&computertimer_, host::TimerId::Computer},
                                  std::pair{&idletimer_, host::TimerId::Idle}}) {
    // A timeout reaches the core through the recorder like any other call, and its output is
    // flushed before control returns to the event loop.
    connect(timer, &QTimer::timeout, this, [this, id] {
      recorder_.timerFired(id);
      flushWritten();
    });
  }
}

TServer::~TServer() {
  // A game cut short by the host's end is written as far as it went.
  recorder_.stop();
  // QPointer is null for a socket already deleted. Disconnecting keeps late socket signals from
  // reaching this half-destroyed object.
  for (auto& connection : connections_) {
    if (connection) connection->disconnect(this);
  }
}

void TServer::startListening() { Sock1_.setListen(); }

void TServer::setBotDelay(std::function<int()> botDelay) {
  core_->setBotDelay(std::move(botDelay));
}

void TServer::setIdleTurn(std::function<int()> seconds) { core_->setIdleTurn(std::move(seconds)); }

void TServer::setBotLevel(std::function<host::BotLevel(int seat)> botLevel) {
  core_->setBotLevel(std::move(botLevel));
}

void TServer::setMonitor(std::function<void(std::string_view)> monitor) {
  monitor_ = std::move(monitor);
}

void TServer::setRecordFolder(const QString& folder, bool keepNotices) {
  if (folder.isEmpty()) {
    recorder_.stop();
    return;
  }
  // The writer returns false on a failed write, which stops recording.
  recorder_.start(
      [this, folder](const record::GameRecord& record) {
        const RecordFileResult result = writeRecordFile(folder, record);
        if (!result.error.isEmpty()) {
          emit recordingFailed(result.error);
          return false;
        }
        emit recordWritten(result.path);
        return true;
      },
      keepNotices);
}

int TServer::connectionCount() const {
  int count = 0;
  // Index 0 is never used, and a deleted socket reads as null, so only live connections count.
  for (const auto& connection : connections_) count += connection ? 1 : 0;
  return count;
}

void TServer::Sock1Accept() {
  while ((pending_ = Sock1_.accept(this))) {
    // Read before the core runs, because it may close the connection and have it deleted.
    const QString peer = pending_->hostName();
    const int slot = recorder_.Sock1Accept();
    // The core always speaks to a new connection; bind it even if it did not.
    if (pending_) bind(slot);
    // Slot kSlots is bound like the others but is never reported here, just as close() never
    // reports it through slotClosed.
    if (slot >= 1 && slot < kSlots) emit slotAccepted(slot, peer);
  }
  flushWritten();
}

void TServer::bind(int slot) {
  net::LineSocket* connection = pending_;
  // Cleared first so the same socket can never be bound twice.
  pending_ = nullptr;
  if (slot < 1 || slot > kSlots || !connection) return;
  // A socket still held in the slot is dropped before the new one takes it.
  if (connections_[slot]) release(slot);
  connections_[slot] = connection;
  // Tied to the connection, not the slot: a later user of the slot gets a time of its own.
  QTimer::singleShot(loginTimeMs_, connection, [this, slot, connection] {
    // A timeout that comes after the slot was released or rebound does nothing. The single shot
    // also dies with its context socket.
    if (connections_[slot] != connection) return;
    recorder_.loginTimeUp(slot);
    flushWritten();
  });
  connect(connection, &net::LineSocket::messageRead, this, [this, slot](const QByteArray& message) {
    // Too much waiting is handled like a hang-up. Below the limit, each message joins its slot's
    // queue in arrival order.
    if (socktimer_.waiting(slot) >= kWaitingLimit) {
      recorder_.tempsockDisconnect(slot);
      flushWritten();
      return;
    }
    socktimer_.append(slot, message.toStdString());
  });
  connect(connection, &net::LineSocket::peerClosed, this, [this, slot, connection] {
    if (connections_[slot] != connection) return;
    recorder_.tempsockDisconnect(slot);
    flushWritten();
  });
  connect(connection, &net::LineSocket::info, this,
          [this, slot, connection](int, const QString& text) {
            if (connections_[slot] != connection) return;
            const bool closed = text == QLatin1String(net::kSocketClosed);
            // Released before the recorder hears of it, so nothing the core answers goes to the
            // dead socket. slotClosed comes only after the flush.
            if (closed) release(slot);
            recorder_.tempsockInfo(slot, text.toStdString());
            flushWritten();
            if (closed) emit slotClosed(slot);
          });
}

void TServer::release(int slot) {
  net::LineSocket* connection = connections_[slot];
  connections_[slot] = nullptr;
  if (!connection) return;
  // What a departed connection still had waiting must not be taken for the next user of its slot.
  socktimer_.discard(slot);
  // The socket may be inside one of its own signals, so it is disconnected at once and deleted
  // only later.
  connection->disconnect(this);
  connection->deleteLater();
}

void TServer::socktimerTimer(const net::QueueEntry& entry) {
  recorder_.socktimerTimer(entry.origin, entry.message);
  flushWritten();
  // Emitted after the flush, so a listener sees the request with its answer already handed to the
  // system.
  emit requestHandled(entry.origin, QByteArray::fromStdString(entry.message));
}

void TServer::send(int slot, std::string_view message) {
  if (slot < 1 || slot > kSlots) return;
  // The core's first message after an accept is what gives the pending connection this slot.
  if (!connections_[slot] && pending_) bind(slot);
  net::LineSocket* connection = connections_[slot];
  if (!connection) return;
  try {
    connection->send(message);
    // Marks the slot for flushWritten. A failed send leaves it unmarked.
    written_.set(static_cast<std::size_t>(slot));
  } catch (const net::SocketError&) {
    // The connection is going; its close event does the clean-up.
  }
}

void TServer::close(int slot) {
  if (slot < 1 || slot > kSlots) return;
  if (!connections_[slot] && pending_) bind(slot);
  net::LineSocket* connection = connections_[slot];
  if (!connection) return;
  // Released before close(), so the info handler of this connection sees the slot no longer points
  // at it and returns, and slotClosed is emitted only once.
  release(slot);
  connection->close();
  if (slot < kSlots) emit slotClosed(slot);
}

void TServer::flushWritten() {
  // Stops as soon as no marks remain. Bit 0 is never set.
  for (int slot = 1; slot <= kSlots && written_.any(); ++slot) {
    if (!written_.test(static_cast<std::size_t>(slot))) continue;
    written_.reset(static_cast<std::size_t>(slot));
    if (connections_[slot]) connections_[slot]->flush();
  }
}

QTimer& TServer::timerFor(host::TimerId timer) {
  switch (timer) {
    case host::TimerId::Turn: return timer1_;
    case host::TimerId::Computer: return computertimer_;
    // Idle, and any value not listed, selects the idle timer.
    case host::TimerId::Idle: break;
  }
  return idletimer_;
}

void TServer::arm(host::TimerId timer, int intervalMs) {
  QTimer& qtimer = timerFor(timer);
  // Example: 1000 ms at a timeScale of 0.01 gives 10 ms. The comparison below uses the scaled
  // value.
  intervalMs = static_cast<int>(intervalMs * timeScale_);
  // A running countdown with the same interval keeps running.
  if (qtimer.isActive() && qtimer.interval() == intervalMs) return;
  qtimer.start(intervalMs);
}

void TServer::stop(host::TimerId timer) { timerFor(timer).stop(); }
