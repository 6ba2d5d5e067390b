/*
 * Builds the tool's command line from its option list, each help text showing the default, then
 * parses the arguments and reads each value into a SoakOptions within its allowed range. Help or a
 * parse error returns a ToolExit before any value is read. The values are all read first, and any
 * out-of-range one is returned through badValue() at the end.
 */
#include "soak_options.h"

std::variant<SoakOptions, ToolExit> parseSoakOptions(const QStringList& args) {
  // The defaults come from a default-built SoakOptions, so the help text always shows the fields'
  // own initial values.
  const SoakOptions defaults;
  ToolCommandLine line(
      QStringLiteral("rellodan-soak"),
      {toolOption("seconds", "N", QStringLiteral("how long to run (%1)").arg(defaults.seconds)),
       toolOption(
           "chatters", "N",
           QStringLiteral("connections that chat and churn, 1 to 8 (%1)").arg(defaults.chatters)),
       toolOption("report", "N",
                  QStringLiteral("seconds between reports (%1)").arg(defaults.reportSeconds)),
       toolOption("baseline", "N",
                  QStringLiteral("seconds after which the memory is the baseline (%1)")
                      .arg(defaults.baselineSeconds)),
       toolOption("churn", "N",
                  QStringLiteral("lines a chatter sends before it reconnects (%1)")
                      .arg(defaults.churnLines)),
       toolOption("bot-speed", "MS",
                  QStringLiteral("the host's bot delay (%1)").arg(defaults.botSpeedMs)),
       toolOption("time-scale", "F",
                  QStringLiteral("the host's timer factor (%1)").arg(defaults.timeScale)),
       toolOption("host", "PATH", "the rellodan-host program to start")});
  if (auto exit = line.parse(args)) return *exit;

  SoakOptions options;
  // From one second up to seven days.
  line.read(QStringLiteral("seconds"), 1, 7 * 24 * 3600, options.seconds);
  // The host has nine slots: up to eight chatters and the probe.
  line.read(QStringLiteral("chatters"), 1, 8, options.chatters);
  line.read(QStringLiteral("report"), 1, 3600, options.reportSeconds);
  line.read(QStringLiteral("baseline"), 1, 7 * 24 * 3600, options.baselineSeconds);
  // The lower bound of 1 means the no-churn case of Chatter is reached only by the first chatter,
  // which is built with 0.
  line.read(QStringLiteral("churn"), 1, 1000000, options.churnLines);
  line.read(QStringLiteral("bot-speed"), 0, 60000, options.botSpeedMs);
  line.readFactor(QStringLiteral("time-scale"), 100, options.timeScale);
  line.read(QStringLiteral("host"), options.hostProgram);
  if (auto exit = line.badValue()) return *exit;
  return options;
}
