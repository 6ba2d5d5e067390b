/*
 * Runs a minimal HTTP/1.1 responder on loopback. Each accepted socket's readyRead feeds serve,
 * which cuts whole requests out of the buffered bytes and passes each to answer. answer picks 200
 * or a failure queued for the path, stamps the time since construction, writes a fixed empty-JSON
 * reply and records the request. failures_ and requests_ are shared by all connections, so a
 * failure set for a path is used up by whichever connection asks first. listen must succeed before
 * port() means anything.
 */
#include "fake_agones_sidecar.h"

#include <QTcpSocket>

namespace {

// Any status but 200 gets the same reason phrase, so only the number tells failures apart.
QByteArray reason(int status) {
  return status == 200 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Failing");
}

}  // namespace

FakeAgonesSidecar::FakeAgonesSidecar() {
  clock_.start();
  // One newConnection signal can stand for several queued connections, so the loop drains them
  // all. Using the socket as context ties each lambda's life to its socket, and deleteLater frees
  // the socket once it disconnects.
  QObject::connect(&server_, &QTcpServer::newConnection, [this] {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
      QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

bool FakeAgonesSidecar::listen(quint16 port) {
  if (!server_.listen(QHostAddress::LocalHost, port)) return false;
  // With port 0 the system picks the port, so the real one is read back. port_ keeps it after
  // close, so listen(port()) can reopen on the same port.
  port_ = server_.serverPort();
  return true;
}

std::vector<FakeAgonesSidecar::Request> FakeAgonesSidecar::requestsFor(const QByteArray& path,
                                                                       int status) const {
  std::vector<Request> found;
  for (const Request& request : requests_) {
    // A status of 0 matches any answer; for example, requestsFor(path, 500) keeps only the
    // requests that were failed with 500.
    if (request.path == path && (status == 0 || request.status == status)) {
      found.push_back(request);
    }
  }
  return found;
}

// Takes every whole request the socket holds (a client may send the next on the same connection).
void FakeAgonesSidecar::serve(QTcpSocket* socket) {
  for (;;) {
    // peek leaves the bytes in the socket, so a partial request stays buffered until a later
    // readyRead completes it.
    const QByteArray pending = socket->peek(socket->bytesAvailable());
    const qsizetype headEnd = pending.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    // Lines are split on '\n' only; the trimmed calls below strip the trailing '\r'.
    const QList<QByteArray> lines = pending.left(headEnd).split('\n');
    const QList<QByteArray> start = lines.front().trimmed().split(' ');
    Request request;
    request.method = start.value(0);
    request.path = start.value(1);
    qsizetype length = 0;
    for (const QByteArray& line : lines.mid(1)) {
      const qsizetype colon = line.indexOf(':');
      const QByteArray name = line.left(colon).trimmed().toLower();
      const QByteArray value = line.mid(colon + 1).trimmed();
      // Header names are lowercased, so Content-Length matches in any case. Without that header
      // the body length stays 0.
      if (name == "content-length") length = value.toLongLong();
      if (name == "content-type") request.contentType = value;
    }
    const qsizetype bodyStart = headEnd + 4;
    // For example, if the head ends at 100, the body starts at 104, and Content-Length 2 needs 106
    // bytes buffered before the request is taken.
    if (pending.size() < bodyStart + length) return;
    request.body = pending.mid(bodyStart, length);
    // Only this request's bytes are consumed, so the next loop pass sees any request pipelined
    // behind it.
    socket->read(bodyStart + length);
    answer(socket, request);
  }
}

void FakeAgonesSidecar::answer(QTcpSocket* socket, Request request) {
  request.status = 200;
  // operator[] inserts a zero-count entry for a path never failed, and that path keeps getting
  // 200.
  Failure& failure = failures_[request.path];
  if (failure.count > 0) {
    // For example, failNext(path, 2, 503) makes the next two requests for path get 503 and the
    // third get 200.
    --failure.count;
    request.status = failure.status;
  }
  request.atMs = clock_.elapsed();
  // Every reply carries the two-byte body {}, whatever the status.
  socket->write("HTTP/1.1 " + QByteArray::number(request.status) + ' ' + reason(request.status) +
                "\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}");
  requests_.push_back(request);
}
