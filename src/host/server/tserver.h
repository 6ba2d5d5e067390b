#pragma once
// The game host's window object: binds the listener, the accepted connections, the receive
// queue and the two game timers to the rules core.

#include "host/game_host.h"
#include "host/host_ports.h"
#include "host/random_generator.h"
#include "host/record/game_recorder.h"
#include "net/line_socket.h"
#include "net/protocol.h"
#include "net/receive_queue.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>

class TServer : public QObject, private host::Outbox, private host::Scheduler {
  Q_OBJECT

 public:
  // How long a new connection has to log in before it is closed.
  static constexpr int kLoginTimeMs = 15'000;

  struct Options {
    quint16 port = protocol::kGamePort;
    // No hosting window: slot 1 is just the first connection.
    bool dedicated = false;
    std::uint32_t seed = host::RandomGenerator::timeOfDaySeed();
    // Scales the turn and bot timers; tests play whole games at a fraction of real time.
    double timeScale = 1.0;
    // Tests shorten it; the game timers' scale leaves it alone.
    int loginTimeMs = kLoginTimeMs;
  };

  explicit TServer(Options options, QObject* parent = nullptr);
  TServer() : TServer(Options{}) {}
  ~TServer() override;

  // Starts listening on all local interfaces. Throws net::SocketError.
  void startListening();
  bool listening() const { return Sock1_.listening(); }
  quint16 port() const { return Sock1_.port(); }
  // Where the bot delay comes from: the hosting window's Bot Speed.
  void setBotDelay(std::function<int()> botDelay);
  // Where the idle time of a user's turn comes from (seconds, 0 = off): the hosting window's Idle
  // Players, or the host's option.
  void setIdleTurn(std::function<int()> seconds);
  // Where the bots' level comes from: the hosting window's Bot Level, or the host's option.
  void setBotLevel(std::function<host::BotLevel(int seat)> botLevel);
  // Sees every notice sent to all connections, as a spy would.
  void setMonitor(std::function<void(std::string_view)> monitor);
  // From the next game start on, writes each game into a file of its own in the folder (made
  // when missing), with every notice when `keepNotices`; an empty folder stops recording, and a
  // game in progress is then written as unfinished. A write that fails stops recording too.
  void setRecordFolder(const QString& folder, bool keepNotices = false);
  bool recording() const { return recorder_.recording(); }

  const host::GameHost& core() const { return *core_; }
  int connectionCount() const;

 signals:
  // After each handled request: the slot it came on and the message.
  void requestHandled(int slot, const QByteArray& message);
  void slotAccepted(int slot, const QString& peer);
  void slotClosed(int slot);
  // A game record was written to the file.
  void recordWritten(const QString& path);
  // A game record could not be written; recording has stopped. The text says why, for the user.
  void recordingFailed(const QString& why);

 private:
  static constexpr int kSlots = 10;

  void Sock1Accept();
  void socktimerTimer(const net::QueueEntry& entry);
  void bind(int slot);
  void release(int slot);
  // Hands what the core sent to the system as its call returns: an answer leaves at once instead
  // of on another pass of the event loop.
  void flushWritten();

  // host::Outbox
  void send(int slot, std::string_view message) override;
  void close(int slot) override;
  // host::Scheduler
  void arm(host::TimerId timer, int intervalMs) override;
  void stop(host::TimerId timer) override;
  QTimer& timerFor(host::TimerId timer);

  net::LineSocket Sock1_;
  net::ReceiveQueue socktimer_;
  QTimer timer1_;
  QTimer computertimer_;
  QTimer idletimer_;
  double timeScale_;
  int loginTimeMs_;
  host::RandomGenerator random_;
  QElapsedTimer clock_;
  // Every call into the core goes through it, and every message out.
  record::GameRecorder recorder_;
  std::unique_ptr<host::GameHost> core_;
  std::function<void(std::string_view)> monitor_;
  std::array<QPointer<net::LineSocket>, kSlots + 1> connections_{};
  QPointer<net::LineSocket> pending_;
  // The slots sent to since the last flush.
  std::bitset<kSlots + 1> written_;
};
