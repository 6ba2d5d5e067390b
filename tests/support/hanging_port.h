// A loopback port where a connect hangs: a listener whose queue of unaccepted connections is
// already full, so the system drops the next caller's handshake instead of answering it.
#pragma once

#include <QHostAddress>
#include <QTcpSocket>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class HangingPort {
 public:
  HangingPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // A backlog of 0 queues one connection; this one fills the queue and is never accepted.
    ::listen(fd_, 0);
    filler_.connectToHost(QHostAddress::LocalHost, port_);
    filled_ = filler_.waitForConnected(5000);
  }
  ~HangingPort() { ::close(fd_); }
  HangingPort(const HangingPort&) = delete;
  HangingPort& operator=(const HangingPort&) = delete;

  quint16 port() const { return port_; }
  // False if the queue could not be filled: a connect would then not hang.
  bool ready() const { return filled_; }

 private:
  int fd_ = -1;
  quint16 port_ = 0;
  QTcpSocket filler_;
  bool filled_ = false;
};
