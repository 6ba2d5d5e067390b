#pragma once
// The simulator's command line.

#include "host/game_state.h"
#include "tool_command_line.h"

#include <QStringList>

#include <cstdint>
#include <variant>

struct SimOptions {
  long games = 0;
  std::uint32_t seed = 0;
  host::HouseRules rules;
  int jobs = 1;
  bool diceReport = false;
};

// --jobs goes up to four threads per core.
int maxSimJobs();

// The options to run with, or how the run ends (--help, a bad or missing option or value).
// `args` are the arguments after the program's name.
std::variant<SimOptions, ToolExit> parseSimOptions(const QStringList& args);
