#pragma once
// The dedicated host as the end-to-end tests start it, and a player that talks to it.

#include "net/line_socket.h"
#include "net/protocol.h"
#include "net/wire_codec.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The dedicated host on a port the system picks, read back from its first line.
class DedicatedHost {
 public:
  explicit DedicatedHost(const QStringList& extra) {
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    process_.start(QStringLiteral(RELLODAN_HOST_BIN), QStringList{"--port", "0"} + extra);
    EXPECT_TRUE(process_.waitForStarted(10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return process_.canReadLine(); }, 10000));
    const QByteArray first = process_.readLine().trimmed();
    EXPECT_TRUE(first.startsWith(kListening)) << first.toStdString();
    port_ = first.mid(qsizetype(sizeof kListening) - 1).toUShort();
  }
  ~DedicatedHost() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  QProcess& process() { return process_; }
  quint16 port() const { return port_; }

 private:
  static constexpr char kListening[] = "listening on port ";
  QProcess process_;
  quint16 port_ = 0;
};

// One raw connection to the host that logs in and keeps every notice.
class Player {
 public:
  Player(quint16 port, const std::string& name) {
    QObject::connect(&socket_, &net::LineSocket::messageRead, [this](const QByteArray& message) {
      notices.push_back(message.toStdString());
    });
    socket_.setHostName(QStringLiteral("127.0.0.1"));
    socket_.setPort(port);
    socket_.open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notices.empty(); }, 10000));
    if (notices.empty()) return;
    slot = wire::toNumber(wire::splitCommand(notices.front()).rest);
    send("CMD_logininfo+" + std::to_string(slot) + "+" + std::string(protocol::kVersionText) + "+" +
         name);
  }
  void send(const std::string& message) { socket_.send(message); }
  void leave() { socket_.close(); }
  std::vector<std::string> sent(std::string_view command) const {
    std::vector<std::string> found;
    for (const std::string& notice : notices) {
      if (wire::splitCommand(notice).command == command) found.push_back(notice);
    }
    return found;
  }

  int slot = 0;
  std::vector<std::string> notices;

 private:
  net::LineSocket socket_;
};

}  // namespace e2e
