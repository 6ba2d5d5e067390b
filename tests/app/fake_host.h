// A stand-in game host for a joining main window: a listener on a port the system picks, the one
// connection it takes, and every message that arrives on it.
#pragma once

#include "net/line_socket.h"

#include <QList>
#include <QTest>

struct FakeHost {
  net::LineSocket listener;
  net::LineSocket* peer = nullptr;
  QList<QByteArray> received;

  FakeHost() {
    listener.setPort(0);
    listener.setListen();
    QObject::connect(&listener, &net::LineSocket::acceptPending, [this] {
      peer = listener.accept(&listener);
      QObject::connect(peer, &net::LineSocket::messageRead,
                       [this](const QByteArray& m) { received.append(m); });
    });
  }
  bool waitForPeer() {
    return QTest::qWaitFor([this] { return peer != nullptr; }, 5000);
  }
};
