#pragma once
// A user's connection to the host over loopback, for the host's tests.

#include "net/line_socket.h"
#include "net/protocol.h"

#include <QByteArray>
#include <QList>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <utility>

// One user's connection to the host, recording everything it receives.
class User {
 public:
  explicit User(quint16 port) {
    QObject::connect(&socket_, &net::LineSocket::messageRead,
                     [this](const QByteArray& message) { received_.append(message); });
    QObject::connect(&socket_, &net::LineSocket::info, [this](int, const QString& text) {
      if (text == "Socket Closed") closed_ = true;
    });
    socket_.setHostName(QStringLiteral("127.0.0.1"));
    socket_.setPort(port);
    socket_.open();
  }

  // Waits for the login request and answers it.
  int logIn(const std::string& name,
            const std::string& version = std::string(protocol::kVersionText)) {
    if (!waitFor(1)) return 0;
    const QByteArray request = received_.takeFirst();
    EXPECT_TRUE(request.startsWith("CMD_sendlogininfo+")) << request.toStdString();
    slot_ = request.mid(18).toInt();
    send("CMD_logininfo+" + std::to_string(slot_) + "+" + version + "+" + name);
    return slot_;
  }
  int waitForSlot() {
    if (!waitFor(1)) return 0;
    return received_.takeFirst().mid(18).toInt();
  }

  void send(const std::string& message) { socket_.send(message); }
  bool waitFor(int count) {
    return QTest::qWaitFor([&] { return received_.size() >= count; }, 5000);
  }
  // Everything received so far, emptying the record.
  QList<QByteArray> take() { return std::exchange(received_, {}); }
  // Everything received up to and including `last`, once it has arrived. What the host sent
  // before it has arrived too: one connection keeps its order.
  QList<QByteArray> takeThrough(const QByteArray& last) {
    if (!waitForMessage(last)) return take();
    const qsizetype end = received_.indexOf(last) + 1;
    QList<QByteArray> taken = received_.mid(0, end);
    received_.remove(0, end);
    return taken;
  }
  // Waits until the message has arrived; true if it did.
  bool waitForMessage(const QByteArray& message) {
    return QTest::qWaitFor([&] { return received_.contains(message); }, 5000);
  }
  bool waitForClose() {
    return QTest::qWaitFor([&] { return closed_; }, 5000);
  }
  bool closed() const { return closed_; }
  int slot() const { return slot_; }

 private:
  net::LineSocket socket_;
  QList<QByteArray> received_;
  bool closed_ = false;
  int slot_ = 0;
};
