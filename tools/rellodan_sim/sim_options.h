#pragma once
// The simulator's command line.

#include "host/bot_level.h"
#include "host/game_state.h"
#include "tool_command_line.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <variant>

// The level of each seat's bot (index 1-4).
using SeatBotLevels = std::array<host::BotLevel, protocol::kSeatCount + 1>;

struct SimOptions {
  long games = 0;
  std::uint32_t seed = 0;
  host::HouseRules rules;
  SeatBotLevels botLevels{};
  QString replayFile;  // set: replay this game record instead of simulating
  int jobs = 1;
  bool diceReport = false;
};

// --jobs goes up to four threads per core.
int maxSimJobs();

// The options to run with, or how the run ends (--help, a bad or missing option or value).
// `args` are the arguments after the program's name.
std::variant<SimOptions, ToolExit> parseSimOptions(const QStringList& args);
