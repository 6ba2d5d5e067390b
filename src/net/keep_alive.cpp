/*
 * Enables keep-alive probing and a user timeout on one TCP socket descriptor, with the times from
 * keep_alive.h.
 */
#include "net/keep_alive.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace net {

void watchForVanishedPeer(std::intptr_t descriptor) {
  const int fd = static_cast<int>(descriptor);
  // A negative descriptor names no socket, so nothing is set.
  if (fd < 0) return;
  const auto set = [fd](int level, int option, int value) {
    ::setsockopt(fd, level, option, &value, sizeof value);
  };
  set(SOL_SOCKET, SO_KEEPALIVE, 1);
  set(IPPROTO_TCP, TCP_KEEPIDLE, kKeepAliveIdleS);
  set(IPPROTO_TCP, TCP_KEEPINTVL, kKeepAliveIntervalS);
  set(IPPROTO_TCP, TCP_KEEPCNT, kKeepAliveProbes);
  set(IPPROTO_TCP, TCP_USER_TIMEOUT, kUnacknowledgedTimeoutMs);
}

}  // namespace net
