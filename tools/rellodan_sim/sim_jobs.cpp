/*
 * Splits a run into jobs. Each job plays its share of the games on a Simulation of its own, seeded
 * from the run's seed and the job number. The jobs' reports are then merged in job order.
 */
#include "sim_jobs.h"

#include <thread>
#include <vector>

#include "host/simulation.h"

namespace {

// Fibonacci hashing's constant: job seeds land far apart in the generator's sequence.
constexpr std::uint32_t kJobSeedStep = 2654435769u;

SimReport playJob(const SimOptions& options, int job) {
  host::Simulation simulation(jobSeed(options.seed, job), options.rules);
  simulation.setBotLevel([levels = options.botLevels](int seat) { return levels[seat]; });
  SimReport report;
  const long games = jobGames(options.games, options.jobs, job);
  for (long game = 0; game < games; ++game) report.add(simulation.playGame());
  return report;
}

}  // namespace

std::uint32_t jobSeed(std::uint32_t seed, int job) {
  // Unsigned arithmetic wraps modulo 2^32. With seed 0, job 1 gets 2654435769 and job 2 gets
  // 5308871538 - 4294967296 = 1013904242.
  return seed + static_cast<std::uint32_t>(job) * kJobSeedStep;
}

// For example, 10 games on 3 jobs: 10 / 3 = 3 and 10 % 3 = 1, so job 0 plays 4 games and jobs 1
// and 2 play 3 each.
long jobGames(long games, int jobs, int job) { return games / jobs + (job < games % jobs ? 1 : 0); }

SimReport playGames(const SimOptions& options) {
  // A single job runs on the calling thread.
  if (options.jobs == 1) return playJob(options, 0);
  std::vector<SimReport> reports(static_cast<std::size_t>(options.jobs));
  {
    std::vector<std::jthread> threads;
    for (int job = 0; job < options.jobs; ++job) {
      threads.emplace_back([&options, &reports, job] {
        // Each thread writes only its own element, which was sized before any thread started.
        reports[static_cast<std::size_t>(job)] = playJob(options, job);
      });
    }
  }  // the threads join here
  SimReport report;
  for (const SimReport& part : reports) report.merge(part);
  return report;
}
