/*
 * Declares the dedicated host's options with their help texts and reads each one into
 * DedicatedOptions within its range. A --help or a malformed command line ends parsing before any
 * value is read. A bad value is reported once, after every option has been read. The Agones port
 * is decided last: the sidecar's environment variable, when present, wins over the --agones flag.
 */
#include "host_options.h"

#include <limits>

namespace {

// Only these two lower-case names give a level; any other text, such as "Strong", gives none.
std::optional<host::BotLevel> botLevelNamed(const QString& name) {
  if (name == QLatin1String("normal")) return host::BotLevel::Normal;
  if (name == QLatin1String("strong")) return host::BotLevel::Strong;
  return std::nullopt;
}

}  // namespace

std::variant<DedicatedOptions, ToolExit> parseDedicatedOptions(
    const QStringList& args, const QProcessEnvironment& environment) {
  ToolCommandLine line(
      QStringLiteral("rellodan-host"),
      {toolOption(
           "port", "N",
           QStringLiteral("TCP port to listen on (%1; 0: any free one)").arg(protocol::kGamePort)),
       toolOption("bot-speed", "MS",
                  QStringLiteral("milliseconds a bot waits before it acts (%1)")
                      .arg(host::kNormalBotDelayMs)),
       toolOption("bot-level", "normal|strong", "how well the bots play (normal)"),
       toolOption("idle-turn", "SECONDS",
                  QStringLiteral("the bot plays the rest of the turn of a user who does nothing "
                                 "for so long, 0 to %1 (0: never)")
                      .arg(host::kMaxIdleTurnSeconds)),
       toolOption("seed", "N", "seed of the dice, for games that replay exactly"),
       toolOption("time-scale", "F", "factor on the turn and bot timers (1)"),
       toolOption("record", "FOLDER", "write each game into a file of its own in the folder"),
       toolFlag("record-notices", "keep every notice in the game records too"),
       toolFlag("agones",
                QStringLiteral("talk to the Agones SDK on port $%1 (%2); on when it is set")
                    .arg(QLatin1String(kAgonesPortVariable))
                    .arg(kAgonesDefaultPort))});
  if (auto exit = line.parse(args)) return *exit;

  DedicatedOptions options;
  // The whole quint16 range is accepted, 0 included, which the help text gives as "any free port".
  line.read(QStringLiteral("port"), quint16{0}, std::numeric_limits<quint16>::max(), options.port);
  line.read(QStringLiteral("bot-speed"), 0, 60000, options.botSpeedMs);
  line.readParsed(QStringLiteral("bot-level"), botLevelNamed, options.botLevel);
  line.read(QStringLiteral("idle-turn"), 0, host::kMaxIdleTurnSeconds, options.idleTurnSeconds);
  // The seed goes through a local so that options.seed stays unset without --seed, rather than
  // holding the default 0.
  std::uint32_t seed = 0;
  line.read(QStringLiteral("seed"), std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
            seed);
  if (line.isSet(QStringLiteral("seed"))) options.seed = seed;
  line.readFactor(QStringLiteral("time-scale"), 100, options.timeScale);
  line.read(QStringLiteral("record"), options.recordFolder);
  options.recordNotices = line.isSet(QStringLiteral("record-notices"));
  // Checked once here, after all the reads above.
  if (auto exit = line.badValue()) return *exit;

  const QString variable = QLatin1String(kAgonesPortVariable);
  // When the variable is present it alone turns Agones on, and it must hold a number from 1 to
  // 65535. For example, a value of 9400 gives port 9400 whether or not --agones was given, while
  // "0", "70000" or "abc" end the run with the message.
  if (environment.contains(variable)) {
    const QString text = environment.value(variable);
    const auto port = plainNumber(text);
    if (!port || *port == 0 || *port > std::numeric_limits<quint16>::max()) {
      return line.fail(QStringLiteral("Bad value '%1' for %2.").arg(text, variable));
    }
    options.agonesPort = static_cast<quint16>(*port);
  } else if (line.isSet(QStringLiteral("agones"))) {
    // Without the variable, the flag falls back to the sidecar's default port.
    options.agonesPort = kAgonesDefaultPort;
  }
  return options;
}
