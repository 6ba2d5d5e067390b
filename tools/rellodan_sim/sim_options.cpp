/*
 * Declares the simulator's options and reads them into SimOptions: the house rules, the seed, the
 * Strong seats, the jobs, the dice report and a replay file. --games is required unless --replay
 * is given. Each value is range-checked as it is read, and any bad value is reported once through
 * badValue. Defaults are set before the reads so that the options override them.
 */
#include "sim_options.h"

#include "host/random_generator.h"

#include <algorithm>
#include <limits>
#include <thread>

// hardware_concurrency may return 0 when it is unknown; the max with 1 still allows 4 jobs. With 8
// reported threads the limit is 32.
int maxSimJobs() { return 4 * std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

namespace {

// "1,3": the Strong seats, each 1-4; anything else is a bad value.
std::optional<SeatBotLevels> strongSeats(const QString& text) {
  // Seats not listed keep the array's value-initialized level; index 0 is never set.
  SeatBotLevels levels{};
  for (const QString& item : text.split(QLatin1Char(','))) {
    const auto seat = plainNumber(item);
    // Each item must be a seat from 1 to kSeatCount, so "2,4" makes seats 2 and 4 Strong, while
    // "0" or "5" rejects the whole value. A repeated seat only sets it twice.
    if (!seat || *seat < 1 || *seat > protocol::kSeatCount) return std::nullopt;
    levels[*seat] = host::BotLevel::Strong;
  }
  return levels;
}

}  // namespace

std::variant<SimOptions, ToolExit> parseSimOptions(const QStringList& args) {
  ToolCommandLine line(
      QStringLiteral("rellodan-sim"),
      {toolOption("games", "N", "games to play, 1 to 100000000"),
       toolOption("seed", "S", "seed of the dice (the time of day)"),
       toolOption("penalty", "0|1", "Doubles Penalty (0)"),
       toolOption("passing", "0|1", "Passing (0)"), toolOption("blocking", "0|1", "Blocking (0)"),
       toolOption("pouncing", "0|1", "Pouncing (0)"), toolOption("team", "0|1", "Team Game (0)"),
       toolOption("limit", "L", "Block Limit in turns, 0 to 10 (0: none)"),
       toolOption("full", "0|1", "Full Game (1)"),
       toolOption("jobs", "N",
                  "threads to play on, 1 to 4 per core (1); job k = 0..N-1 seeds its dice with "
                  "S + k * 2654435769 (mod 2^32) and plays games/N games, one more for k < "
                  "games mod N"),
       toolFlag("dice-report", "also report each die face, the doubles and their chi-square"),
       toolOption("strong", "SEATS", "seats whose bots play Strong, e.g. 1,3 (none)"),
       toolOption("replay", "FILE", "play a game record back and check that it ends the same")});
  if (auto exit = line.parse(args)) return *exit;
  // A replay plays the one recorded game; anything else needs to know how many.
  if (!line.isSet(QStringLiteral("games")) && !line.isSet(QStringLiteral("replay"))) {
    // Checked before any value is read; with --replay alone, games stays 0, and main replays
    // before it would play.
    return line.fail(QStringLiteral("Missing option '--games'."));
  }

  SimOptions options;
  // The time of day is the default, which --seed replaces below.
  options.seed = host::RandomGenerator::timeOfDaySeed();
  // Four bots are the point of the simulator, so all four seats play unless told otherwise.
  options.rules.fullGame = true;
  host::HouseRules& r = options.rules;
  line.read(QStringLiteral("games"), 1L, 100'000'000L, options.games);
  line.read(QStringLiteral("seed"), std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
            options.seed);
  line.read(QStringLiteral("penalty"), r.doublesPenalty);
  line.read(QStringLiteral("passing"), r.passing);
  line.read(QStringLiteral("blocking"), r.blocking);
  line.read(QStringLiteral("pouncing"), r.pouncing);
  line.read(QStringLiteral("team"), r.teamGame);
  line.read(QStringLiteral("limit"), 0, 10, r.blockLimit);
  line.read(QStringLiteral("full"), r.fullGame);
  line.readParsed(QStringLiteral("strong"), strongSeats, options.botLevels);
  line.read(QStringLiteral("replay"), options.replayFile);
  // The upper bound depends on the machine the simulator runs on.
  line.read(QStringLiteral("jobs"), 1, maxSimJobs(), options.jobs);
  options.diceReport = line.isSet(QStringLiteral("dice-report"));
  if (auto exit = line.badValue()) return *exit;
  return options;
}
