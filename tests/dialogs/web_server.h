// A web server on a loopback port the system picks. It keeps the head of each request and
// answers the way a test asks: a whole response at once, or piece by piece from the test.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <optional>

class WebServer {
 public:
  WebServer() {
    listener_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = listener_.nextPendingConnection()) {
        peer_ = socket;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { readRequest(socket); });
      }
    });
  }

  QUrl address(const QString& path = QStringLiteral("/lobby/dorsetup.exe")) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(listener_.serverPort()).arg(path));
  }

  // Sent whole to every request from now on, then the connection is closed.
  void answerWith(QByteArray response) { answer_ = std::move(response); }

  bool waitForRequests(int count) {
    return QTest::qWaitFor([&] { return requests_.size() >= count; }, 10000);
  }
  const QList<QByteArray>& requests() const { return requests_; }

  // The connection of the latest request, for answers given piece by piece.
  void send(const QByteArray& bytes) {
    peer_->write(bytes);
    peer_->flush();
  }
  void close() { peer_->disconnectFromHost(); }
  bool waitForClientToLeave() {
    return QTest::qWaitFor([&] { return !peer_ || peer_->state() == QTcpSocket::UnconnectedState; },
                           10000);
  }

 private:
  void readRequest(QTcpSocket* socket) {
    pending_ += socket->readAll();
    const qsizetype end = pending_.indexOf("\r\n\r\n");
    if (end < 0) return;
    requests_.append(pending_.left(end));
    pending_.clear();
    if (!answer_) return;
    socket->write(*answer_);
    socket->disconnectFromHost();
  }

  QTcpServer listener_;
  QPointer<QTcpSocket> peer_;
  QByteArray pending_;
  QList<QByteArray> requests_;
  std::optional<QByteArray> answer_;
};

// A response head with the status and header lines given; Content-Length only when asked for.
inline QByteArray responseHead(const QByteArray& status, const QList<QByteArray>& headers) {
  QByteArray head = "HTTP/1.1 " + status + "\r\n";
  for (const QByteArray& header : headers) head += header + "\r\n";
  return head + "Connection: close\r\n\r\n";
}

inline QByteArray lengthHeader(qint64 length) {
  return "Content-Length: " + QByteArray::number(length);
}
