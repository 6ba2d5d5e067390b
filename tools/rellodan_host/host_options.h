#pragma once
// The dedicated host's command line.

#include "host/bot_level.h"
#include "host/bot_speed.h"
#include "host/idle_turn.h"
#include "net/protocol.h"
#include "tool_command_line.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <variant>

// The orchestrator's SDK sidecar: where its local REST interface listens, and where it says so.
inline constexpr quint16 kAgonesDefaultPort = 9358;
inline constexpr char kAgonesPortVariable[] = "AGONES_SDK_HTTP_PORT";

struct DedicatedOptions {
  quint16 port = protocol::kGamePort;
  int botSpeedMs = host::kNormalBotDelayMs;
  host::BotLevel botLevel = host::BotLevel::Normal;  // of every bot
  int idleTurnSeconds = host::kIdleTurnOff;
  std::optional<std::uint32_t> seed;
  // Scales the turn and bot timers (tests and demonstrations play whole games quickly).
  double timeScale = 1.0;
  // Set: report to the SDK sidecar on this local port (--agones, or the sidecar's variable).
  std::optional<quint16> agonesPort;
  // Set: each game is written into a file of its own there, with its notices when asked.
  QString recordFolder;
  bool recordNotices = false;
};

// The options to run with, or how the run ends (--help, a bad option or value). `args` are the
// arguments after the program's name; `environment` may hold the sidecar's port variable.
std::variant<DedicatedOptions, ToolExit> parseDedicatedOptions(
    const QStringList& args, const QProcessEnvironment& environment = QProcessEnvironment());
