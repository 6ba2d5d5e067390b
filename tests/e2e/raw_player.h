#pragma once
// One raw connection to a host that logs in under a name and keeps every notice.

#include "net/line_socket.h"

#include <string>
#include <string_view>
#include <vector>

class RawPlayer {
 public:
  RawPlayer(quint16 port, const std::string& name);

  void send(const std::string& message) { socket_.send(message); }
  void leave() { socket_.close(); }
  // The notices received with that command, in their order.
  std::vector<std::string> sent(std::string_view command) const;

  int slot = 0;
  std::vector<std::string> notices;

 private:
  net::LineSocket socket_;
};
