#pragma once
// The connections of a soak: each logs in under its own name when the host asks, and comes back
// when it loses its connection. Chatters chat as fast as the relay answers and churn; the first
// one also runs games with bots; the probe times one chat line a second.

#include "net/line_socket.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

// What the connections of one soak add up.
struct SoakCounts {
  qint64 chatLines = 0;
  int reconnects = 0;
  int games = 0;
  QElapsedTimer sinceLastGame;  // started with the first game
  std::vector<double> probeMs;  // since the last report
  std::vector<double> allProbeMs;
};

class SoakClient : public QObject {
  Q_OBJECT

 public:
  SoakClient(std::string name, quint16 port, QObject* parent = nullptr);

  // Connects; joined() follows the login.
  void join();
  // Closes the connection without coming back.
  void leave();
  int slot() const { return slot_; }
  void send(const std::string& message);
  // Sends a chat line and returns the relay it comes back as.
  std::string chat(const std::string& line);

 signals:
  void joined();
  void heard(const QByteArray& command, const QByteArray& rest);
  // The connection closed or could not be made.
  void lost();

 private:
  void read(const QByteArray& message);
  void closed();

  std::string name_;
  quint16 port_;
  int slot_ = 0;
  bool open_ = false;
  std::unique_ptr<net::LineSocket> socket_;
};

// Chats line after line, each once the last one's relay is back; every `churnLines` lines it
// leaves and joins again (0: it stays).
class Chatter : public QObject {
  Q_OBJECT

 public:
  Chatter(std::string name, quint16 port, int churnLines, SoakCounts& counts,
          QObject* parent = nullptr);
  SoakClient& client() { return client_; }

 private:
  void sendNext();
  void heard(const QByteArray& command, const QByteArray& rest);

  SoakClient client_;
  int churnLines_;
  SoakCounts& counts_;
  int linesSinceJoin_ = 0;
  qint64 lineNumber_ = 0;
  std::string awaited_;
};

// Runs games on the connection in slot 1: starts one with the default house rules and four
// seats, hands every seat to its bot, and starts the next when one has a winner.
class GameMaster : public QObject {
  Q_OBJECT

 public:
  GameMaster(SoakClient& client, SoakCounts& counts, QObject* parent = nullptr);

 private:
  void startGame();
  void heard(const QByteArray& command, const QByteArray& rest);

  SoakClient& client_;
  SoakCounts& counts_;
  bool running_ = false;
};

// One chat line a second, its time to the relay kept in the counts.
class Probe : public QObject {
  Q_OBJECT

 public:
  Probe(quint16 port, SoakCounts& counts, QObject* parent = nullptr);
  SoakClient& client() { return client_; }

 private:
  void tick();

  SoakClient client_;
  SoakCounts& counts_;
  QTimer timer_;
  QElapsedTimer sent_;
  qint64 number_ = 0;
  std::string awaited_;
};
