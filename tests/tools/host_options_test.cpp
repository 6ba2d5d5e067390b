// The dedicated host's command line: the values it runs with, --help, and what it refuses.
#include "host_options.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Every bad line prints this usage after its message, and the help text begins with it followed by
// a blank line.
constexpr char kUsage[] =
    "usage: rellodan-host [--port N] [--bot-speed MS] [--bot-level normal|strong] "
    "[--idle-turn SECONDS] [--seed N] [--time-scale F] [--record FOLDER] [--record-notices] "
    "[--agones]\n";

// A null value leaves the variable unset, which differs from the empty string that one of the bad
// cases sets.
QProcessEnvironment withAgonesPort(const char* value) {
  QProcessEnvironment environment;
  if (value) environment.insert(QStringLiteral("AGONES_SDK_HTTP_PORT"), QString::fromLatin1(value));
  return environment;
}

// If parsing ends instead of running, the failure is recorded and default options are returned, so
// the caller's remaining checks still run.
DedicatedOptions runsWith(const QStringList& args,
                          const QProcessEnvironment& environment = QProcessEnvironment()) {
  const auto parsed = parseDedicatedOptions(args, environment);
  if (const auto* exit = std::get_if<ToolExit>(&parsed)) {
    ADD_FAILURE() << exit->text.toStdString();
    return {};
  }
  return std::get<DedicatedOptions>(parsed);
}

// If parsing runs instead of ending, the returned code is -1, which matches no expected code.
ToolExit endsWith(const QStringList& args,
                  const QProcessEnvironment& environment = QProcessEnvironment()) {
  const auto parsed = parseDedicatedOptions(args, environment);
  if (const auto* exit = std::get_if<ToolExit>(&parsed)) return *exit;
  ADD_FAILURE() << "runs";
  return {-1, {}};
}

TEST(HostOptions, DefaultsAndEveryOptionInBothSpellings) {
  const DedicatedOptions defaults = runsWith({});
  EXPECT_EQ(defaults.port, 7772);
  EXPECT_EQ(defaults.botSpeedMs, 1000);
  EXPECT_EQ(defaults.botLevel, host::BotLevel::Normal);
  EXPECT_EQ(defaults.idleTurnSeconds, 0);
  EXPECT_FALSE(defaults.seed.has_value());
  EXPECT_EQ(defaults.timeScale, 1.0);
  EXPECT_FALSE(defaults.agonesPort.has_value());
  EXPECT_TRUE(defaults.recordFolder.isEmpty());
  EXPECT_FALSE(defaults.recordNotices);

  // The space-separated and "=" forms must give identical options. The values sit at the top of
  // each accepted range; the seed is the largest 32-bit unsigned value.
  for (const QStringList& args :
       {QStringList{"--port", "0", "--bot-speed", "60000", "--bot-level", "strong", "--idle-turn",
                    "3600", "--seed", "4294967295", "--time-scale", "0.02", "--record",
                    "game records", "--record-notices"},
        QStringList{"--port=0", "--bot-speed=60000", "--bot-level=strong", "--idle-turn=3600",
                    "--seed=4294967295", "--time-scale=0.02", "--record=game records",
                    "--record-notices"}}) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const DedicatedOptions options = runsWith(args);
    EXPECT_EQ(options.port, 0);
    EXPECT_EQ(options.botSpeedMs, 60000);
    EXPECT_EQ(options.botLevel, host::BotLevel::Strong);
    EXPECT_EQ(options.idleTurnSeconds, 3600);
    EXPECT_EQ(options.seed, 4294967295u);
    EXPECT_EQ(options.timeScale, 0.02);
    EXPECT_EQ(options.recordFolder, "game records");
    EXPECT_TRUE(options.recordNotices);
  }
}

TEST(HostOptions, HelpGoesToStandardOutputWithEveryOption) {
  for (const char* help : {"--help", "-h"}) {
    // --help wins even after a valid option and exits with code 0.
    const ToolExit exit = endsWith({"--port", "1", help});
    EXPECT_EQ(exit.code, 0) << help;
    EXPECT_TRUE(exit.text.startsWith(QLatin1String(kUsage) + '\n')) << exit.text.toStdString();
    // Each option is matched together with its trailing space, so "--record " cannot be found
    // inside "--record-notices".
    for (const char* option : {"--port N ", "--bot-speed MS ", "--bot-level normal|strong ",
                               "--idle-turn SECONDS ", "--seed N ", "--time-scale F ",
                               "--record FOLDER ", "--record-notices ", "--agones ", "--help "}) {
      EXPECT_TRUE(exit.text.contains(option)) << option;
    }
  }
}

TEST(HostOptions, BadLinesEndWithTheErrorAndTheUsage) {
  const struct {
    QStringList args;
    const char* error;
  } cases[] = {
      {{"--port", "65536"}, "Bad value '65536' for '--port'."},
      {{"--port", "seventy"}, "Bad value 'seventy' for '--port'."},
      {{"--port", "+80"}, "Bad value '+80' for '--port'."},
      {{"--port", " 80"}, "Bad value ' 80' for '--port'."},
      {{"--port"}, "Missing value after '--port'."},
      {{"--bot-speed", "60001"}, "Bad value '60001' for '--bot-speed'."},
      {{"--bot-level", "Strong"}, "Bad value 'Strong' for '--bot-level'."},
      {{"--bot-level", "1"}, "Bad value '1' for '--bot-level'."},
      {{"--idle-turn", "3601"}, "Bad value '3601' for '--idle-turn'."},
      {{"--seed", "-1"}, "Bad value '-1' for '--seed'."},
      {{"--seed", "4294967296"}, "Bad value '4294967296' for '--seed'."},
      {{"--time-scale", "0"}, "Bad value '0' for '--time-scale'."},
      {{"--time-scale", "100.5"}, "Bad value '100.5' for '--time-scale'."},
      {{"--time-scale", "fast"}, "Bad value 'fast' for '--time-scale'."},
      {{"--colour", "red"}, "Unknown option 'colour'."},
      {{"-port", "80"}, "Unknown options: p, o, r, t."},
      {{"--port", "80", "extra"}, "Unexpected argument 'extra'."},
      {{"--agones=1"}, "Unexpected value after '--agones'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const ToolExit exit = endsWith(c.args);
    // Code 2 means a refused line. The text is the program name, the message, a newline and then
    // the usage.
    EXPECT_EQ(exit.code, 2);
    EXPECT_EQ(
        exit.text,
        QStringLiteral("rellodan-host: %1\n%2").arg(QLatin1String(c.error), QLatin1String(kUsage)));
  }
}

// The sidecar's variable turns the exchange on by itself and names the port; --agones alone
// uses the sidecar's usual port.
TEST(HostOptions, AgonesFromTheFlagOrTheSidecarVariable) {
  const struct {
    QStringList args;
    const char* variable;
    std::optional<quint16> port;
  } cases[] = {
      {{}, nullptr, std::nullopt},
      {{"--agones"}, nullptr, 9358},
      {{}, "7000", 7000},
      {{"--agones"}, "65535", 65535},
  };
  // With the flag alone, the port is 9358; a set variable gives its own port and turns the
  // exchange on even without the flag.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString() + " / " + (c.variable ? c.variable : "unset"));
    EXPECT_EQ(runsWith(c.args, withAgonesPort(c.variable)).agonesPort, c.port);
  }

  // Empty, zero, above 65535, trailing letters, a leading space and a minus sign are each refused
  // with code 2, and the message names the variable instead of an option.
  for (const char* bad : {"", "0", "65536", "9358x", " 9358", "-1"}) {
    SCOPED_TRACE(bad);
    const ToolExit exit = endsWith({"--agones"}, withAgonesPort(bad));
    EXPECT_EQ(exit.code, 2);
    EXPECT_EQ(exit.text,
              QStringLiteral("rellodan-host: Bad value '%1' for AGONES_SDK_HTTP_PORT.\n%2")
                  .arg(QLatin1String(bad), QLatin1String(kUsage)));
  }
}

}  // namespace
