#pragma once
// A stand-in for the Agones SDK sidecar: just enough HTTP/1.1 on loopback to take the host's
// requests, keep them, and answer each with 200 or with a failure the test asks for.

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>

#include <vector>

class FakeAgonesSidecar {
 public:
  struct Request {
    QByteArray method;
    QByteArray path;
    QByteArray contentType;
    QByteArray body;
    int status = 0;   // what the fake answered
    qint64 atMs = 0;  // since the fake was made
  };

  FakeAgonesSidecar();

  // Listens on 127.0.0.1, on `port` or (0) on one the system picks.
  bool listen(quint16 port = 0);
  // Stops listening; the port stays known, so that the fake can come back on it.
  void close() { server_.close(); }
  quint16 port() const { return port_; }

  // The next `count` requests for `path` are answered with `status`.
  void failNext(const QByteArray& path, int count, int status) {
    failures_[path] = {count, status};
  }

  const std::vector<Request>& requests() const { return requests_; }
  // The requests for `path`; with `status`, only those answered so.
  std::vector<Request> requestsFor(const QByteArray& path, int status = 0) const;

 private:
  struct Failure {
    int count = 0;
    int status = 0;
  };

  void serve(QTcpSocket* socket);
  void answer(QTcpSocket* socket, Request request);

  QTcpServer server_;
  quint16 port_ = 0;
  QElapsedTimer clock_;
  QHash<QByteArray, Failure> failures_;
  std::vector<Request> requests_;
};
