#pragma once
// A peer whose network goes away (a lid closed, a cable pulled) sends no close. Short keep-alive
// times find it on a quiet connection, and a user timeout on one with data waiting, so that it is
// gone within about a minute instead of holding its seat for the system's hours.

#include <cstdint>

namespace net {

inline constexpr int kKeepAliveIdleS = 30;
inline constexpr int kKeepAliveIntervalS = 10;
inline constexpr int kKeepAliveProbes = 3;
inline constexpr int kUnacknowledgedTimeoutMs = 60'000;

// Sets those times on a connected TCP socket. One the system refuses keeps its defaults: the
// connection still works, it is only slower to notice a vanished peer.
void watchForVanishedPeer(std::intptr_t descriptor);

}  // namespace net
