// rellodan-sim: plays games of four bots on the host core and prints how they went.

#include <QCoreApplication>

#include <chrono>
#include <iomanip>
#include <iostream>

#include "replay_file.h"
#include "sim_jobs.h"
#include "sim_options.h"
#include "sim_report.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // The simulator reads no environment.
  const auto parsed = parseSimOptions(QCoreApplication::arguments().mid(1));
  if (const auto* exit = std::get_if<ToolExit>(&parsed)) return finish(*exit);
  const auto* options = std::get_if<SimOptions>(&parsed);
  // A replay ends the run with its own exit code; the simulation options are not used.
  if (!options->replayFile.isEmpty()) return replayFile(options->replayFile);
  // Only the play time is measured, for the games-per-second figure.
  const auto start = std::chrono::steady_clock::now();
  const SimReport report = playGames(*options);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  // The seed is printed so that a run seeded from the time of day can be repeated with --seed.
  std::cout << "seed: " << options->seed << "\n";
  report.print(std::cout);
  if (options->diceReport) report.printDice(std::cout);
  std::cout << std::fixed << std::setprecision(0)
            << "games per second: " << static_cast<double>(report.games()) / elapsed.count()
            << "\n";
  // Exit code 1 when any game went unfinished.
  return report.unfinished() == 0 ? 0 : 1;
}
