#pragma once
// The dedicated host's command line.

#include "host/bot_speed.h"
#include "net/protocol.h"

#include <QStringList>

#include <cstdint>
#include <optional>

struct DedicatedOptions {
  quint16 port = protocol::kGamePort;
  int botSpeedMs = host::kNormalBotDelayMs;
  std::optional<std::uint32_t> seed;
  // Scales the turn and bot timers (tests and demonstrations play whole games quickly).
  double timeScale = 1.0;
};

// nullopt for a bad or missing flag value.
std::optional<DedicatedOptions> parseDedicatedOptions(const QStringList& args);

inline constexpr const char* kHostUsage =
    "usage: rellodan-host [--port N] [--bot-speed MS] [--seed N] [--time-scale F]";
