#pragma once
// rellodan-soak's command line.

#include "tool_command_line.h"

#include <QString>
#include <QStringList>

#include <variant>

struct SoakOptions {
  int seconds = 600;
  int chatters = 8;
  // Memory is reported this often; the memory after the baseline is what the end is held to.
  int reportSeconds = 10;
  int baselineSeconds = 60;
  // Every chatter but the first leaves and comes back after this many relayed lines.
  int churnLines = 200;
  int botSpeedMs = 20;
  double timeScale = 0.05;
  // Empty: rellodan-host beside this program or in the build's sibling folder, else on the PATH.
  QString hostProgram;
};

std::variant<SoakOptions, ToolExit> parseSoakOptions(const QStringList& args);
