// A loopback port where a connect is refused: this object holds it bound without listening, so
// nothing else can start listening there while a test relies on the refusal.
#pragma once

#include <QHostAddress>
#include <QTcpSocket>

class ClosedPort {
 public:
  ClosedPort() { socket_.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }
  quint16 port() const { return socket_.localPort(); }

 private:
  QTcpSocket socket_;
};
