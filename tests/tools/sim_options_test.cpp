// The simulator's command line: games and house rules, --help, and what it refuses.
#include "sim_options.h"

#include <gtest/gtest.h>

namespace {

// Shared by the help text and every error message.
constexpr char kUsage[] =
    "usage: rellodan-sim [--games N] [--seed S] [--penalty 0|1] [--passing 0|1] [--blocking 0|1] "
    "[--pouncing 0|1] [--team 0|1] [--limit L] [--full 0|1] [--jobs N] [--dice-report] "
    "[--strong SEATS] [--replay FILE]\n";

TEST(SimOptions, GamesAreNeededAndEachRuleHasItsOption) {
  // --games is the only option a plain run needs; every other one has a default.
  const auto plain = parseSimOptions({"--games", "3"});
  ASSERT_TRUE(std::holds_alternative<SimOptions>(plain));
  const host::HouseRules defaults = std::get<SimOptions>(plain).rules;
  EXPECT_TRUE(defaults.fullGame);  // four bots play unless told otherwise
  EXPECT_FALSE(defaults.doublesPenalty || defaults.passing || defaults.blocking ||
               defaults.pouncing || defaults.teamGame);
  EXPECT_EQ(defaults.blockLimit, 0);
  EXPECT_EQ(std::get<SimOptions>(plain).botLevels, SeatBotLevels{});  // every bot Normal
  EXPECT_EQ(std::get<SimOptions>(plain).jobs, 1);
  EXPECT_FALSE(std::get<SimOptions>(plain).diceReport);

  // The count 100000000 is the largest accepted, since one more is refused, and the limit 10 is
  // also the top value.
  const auto parsed = parseSimOptions(
      {"--games",    "100000000", "--seed",     "7",   "--penalty", "1", "--passing",    "1",
       "--blocking", "1",         "--pouncing", "1",   "--team",    "1", "--limit",      "10",
       "--full",     "0",         "--strong",   "4,1", "--jobs",    "4", "--dice-report"});
  ASSERT_TRUE(std::holds_alternative<SimOptions>(parsed));
  const SimOptions& options = std::get<SimOptions>(parsed);
  EXPECT_EQ(options.games, 100000000);
  EXPECT_EQ(options.seed, 7u);
  const host::HouseRules& r = options.rules;
  EXPECT_TRUE(r.doublesPenalty && r.passing && r.blocking && r.pouncing && r.teamGame);
  EXPECT_EQ(r.blockLimit, 10);
  EXPECT_FALSE(r.fullGame);
  using host::BotLevel;
  // "--strong 4,1" marks seats 1 and 4 in any order. The list has five entries, so seats are
  // numbered from 1 and entry 0 stays Normal.
  EXPECT_EQ(options.botLevels, (SeatBotLevels{BotLevel::Normal, BotLevel::Strong, BotLevel::Normal,
                                              BotLevel::Normal, BotLevel::Strong}));
  EXPECT_TRUE(options.replayFile.isEmpty());

  // A replay plays its one recorded game: no count is needed.
  const auto replay = parseSimOptions({"--replay", "game-1.txt"});
  ASSERT_TRUE(std::holds_alternative<SimOptions>(replay));
  EXPECT_EQ(std::get<SimOptions>(replay).replayFile, "game-1.txt");
  // These checks still concern the full parse above, not the replay.
  EXPECT_EQ(options.jobs, 4);  // every machine allows four per core
  EXPECT_TRUE(options.diceReport);
}

TEST(SimOptions, HelpAndBadLines) {
  const struct {
    QStringList args;
    int code;
    // The error text is null for the help cases, which exit with code 0.
    const char* error;  // for code 2
  } cases[] = {
      {{"--help"}, 0, nullptr},
      {{"--games", "1", "-h"}, 0, nullptr},
      {{}, 2, "Missing option '--games'."},
      {{"--seed", "1"}, 2, "Missing option '--games'."},
      {{"--games", "0"}, 2, "Bad value '0' for '--games'."},
      {{"--games", "100000001"}, 2, "Bad value '100000001' for '--games'."},
      {{"--games", "5", "--penalty", "2"}, 2, "Bad value '2' for '--penalty'."},
      {{"--games", "5", "--limit", "11"}, 2, "Bad value '11' for '--limit'."},
      {{"--games", "5", "--full", "yes"}, 2, "Bad value 'yes' for '--full'."},
      {{"--games", "5", "--turbo", "1"}, 2, "Unknown option 'turbo'."},
      {{"--games", "5", "--strong", "5"}, 2, "Bad value '5' for '--strong'."},
      {{"--games", "5", "--strong", "1,,2"}, 2, "Bad value '1,,2' for '--strong'."},
      {{"--games", "5", "--strong", "4294967297"}, 2, "Bad value '4294967297' for '--strong'."},
      {{"--games", "5", "--strong", ""}, 2, "Bad value '' for '--strong'."},
      {{"--games", "5", "--jobs", "0"}, 2, "Bad value '0' for '--jobs'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const auto parsed = parseSimOptions(c.args);
    ASSERT_TRUE(std::holds_alternative<ToolExit>(parsed));
    const ToolExit& exit = std::get<ToolExit>(parsed);
    EXPECT_EQ(exit.code, c.code);
    // A refused line prints the program name, the message, a newline and then the usage, while
    // help starts with the usage and a blank line.
    if (c.error) {
      EXPECT_EQ(exit.text,
                QStringLiteral("rellodan-sim: %1\n").arg(QLatin1String(c.error)) + kUsage);
    } else {
      EXPECT_TRUE(exit.text.startsWith(QLatin1String(kUsage) + '\n')) << exit.text.toStdString();
      EXPECT_TRUE(exit.text.contains("--limit L "));
    }
  }
}

}  // namespace
