// rellodan-sim: plays games of four bots on the host core and prints how they went.

#include <QCoreApplication>

#include <chrono>
#include <iostream>

#include "host/simulation.h"
#include "replay_file.h"
#include "sim_options.h"
#include "sim_report.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto parsed = parseSimOptions(QCoreApplication::arguments().mid(1));
  if (const auto* exit = std::get_if<ToolExit>(&parsed)) return finish(*exit);
  const auto* options = std::get_if<SimOptions>(&parsed);
  if (!options->replayFile.isEmpty()) return replayFile(options->replayFile);
  host::Simulation simulation(options->seed, options->rules);
  simulation.setBotLevel([levels = options->botLevels](int seat) { return levels[seat]; });
  SimReport report;
  const auto start = std::chrono::steady_clock::now();
  for (long game = 0; game < options->games; ++game) report.add(simulation.playGame());
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::cout << "seed: " << options->seed << "\n";
  report.print(std::cout, elapsed.count());
  return report.unfinished() == 0 ? 0 : 1;
}
