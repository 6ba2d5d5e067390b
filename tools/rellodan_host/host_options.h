#pragma once
// The dedicated host's command line.

#include "host/bot_speed.h"
#include "net/protocol.h"
#include "tool_command_line.h"

#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

struct DedicatedOptions {
  quint16 port = protocol::kGamePort;
  int botSpeedMs = host::kNormalBotDelayMs;
  std::optional<std::uint32_t> seed;
  // Scales the turn and bot timers (tests and demonstrations play whole games quickly).
  double timeScale = 1.0;
};

// The options to run with, or how the run ends (--help, a bad option or value). `args` are the
// arguments after the program's name.
std::variant<DedicatedOptions, ToolExit> parseDedicatedOptions(const QStringList& args);
