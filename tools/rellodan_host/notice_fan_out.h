#pragma once
// TServer shows the notices it sends to all to one monitor; the dedicated host has several
// readers (the log, the orchestrator's session watch), so the monitor hands each notice to all.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class TServer;

class NoticeFanOut {
 public:
  using Reader = std::function<void(std::string_view)>;

  // Becomes the server's monitor.
  explicit NoticeFanOut(TServer& server);

  void add(Reader reader);

 private:
  // Shared with the monitor, which may outlive this object inside the server.
  std::shared_ptr<std::vector<Reader>> readers_;
};
