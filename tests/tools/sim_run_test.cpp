// The simulator's runs: jobs that depend only on the seed and their number, and the dice test.
#include "dice_fairness.h"
#include "sim_jobs.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Both reports are joined into one string, so comparing two strings compares every figure.
std::string figures(const SimReport& report) {
  std::ostringstream out;
  report.print(out);
  report.printDice(out);
  return out.str();
}

// Blocking, pouncing and the full game are turned on; the other rules keep their defaults.
SimOptions run(long games, std::uint32_t seed, int jobs) {
  SimOptions options;
  options.games = games;
  options.seed = seed;
  options.rules.blocking = options.rules.pouncing = options.rules.fullGame = true;
  options.jobs = jobs;
  return options;
}

TEST(SimJobs, OneJobPlaysTheSeedsGamesAndMoreJobsRepeatThemselves) {
  // One job is exactly the run without --jobs: one simulation, all games in a row.
  host::Simulation simulation(99, run(1, 99, 1).rules);
  SimReport plain;
  for (int game = 0; game < 60; ++game) plain.add(simulation.playGame());
  EXPECT_EQ(figures(playGames(run(60, 99, 1))), figures(plain));

  const std::string threeJobs = figures(playGames(run(60, 99, 3)));
  // The same seed and job count must give the same text twice, so the result cannot depend on
  // thread timing.
  EXPECT_EQ(figures(playGames(run(60, 99, 3))), threeJobs);
  EXPECT_NE(threeJobs, figures(plain));  // jobs 1 and 2 play games of their own seeds
  // A different seed must change the figures.
  EXPECT_NE(figures(playGames(run(60, 100, 3))), threeJobs);
}

TEST(SimJobs, GamesAreSplitEvenlyAndSeedsSpreadFromTheGivenOne) {
  // Job 0 keeps the given seed, and job n adds n × 2654435769 modulo 2^32. For example, 4000000000
  // + 5308871538 wraps to 718936946.
  EXPECT_EQ(jobSeed(7, 0), 7u);
  EXPECT_EQ(jobSeed(7, 1), 7u + 2654435769u);
  EXPECT_EQ(jobSeed(4000000000u, 2), static_cast<std::uint32_t>(4000000000ull + 2 * 2654435769ull));
  const struct {
    long games;
    int jobs;
    std::vector<long> shares;
  } cases[] = {{10, 3, {4, 3, 3}}, {2, 4, {1, 1, 0, 0}}, {8, 4, {2, 2, 2, 2}}, {5, 1, {5}}};
  for (const auto& c : cases) {
    std::vector<long> shares;
    for (int job = 0; job < c.jobs; ++job) shares.push_back(jobGames(c.games, c.jobs, job));
    EXPECT_EQ(shares, c.shares) << c.games << " games, " << c.jobs << " jobs";
  }
  // The shares of all jobs together must add up to exactly the requested seven games.
  EXPECT_EQ(playGames(run(7, 1, 3)).games(), 7);
}

TEST(DiceFairness, ChiSquareOfHandWorkedTables) {
  // 60 dice, 10 expected per face: (4 + 4 + 1 + 1) / 10 = 1.0; (25 + 25) / 10 = 5.0.
  const ChiSquare mild = facesTest({0, 8, 12, 9, 11, 10, 10});
  EXPECT_DOUBLE_EQ(mild.statistic, 1.0);
  EXPECT_NEAR(mild.pValue, 0.96257, 1e-5);
  const ChiSquare skewed = facesTest({0, 5, 15, 10, 10, 10, 10});
  EXPECT_DOUBLE_EQ(skewed.statistic, 5.0);
  EXPECT_NEAR(skewed.pValue, 0.41588, 1e-5);
  // The critical values at 5 %.
  EXPECT_NEAR(chiSquarePValue5(11.0705), 0.05, 1e-5);
  // With 1 degree of freedom, the 5 % critical value is 3.8415.
  EXPECT_NEAR(chiSquarePValue1(3.8415), 0.05, 1e-5);
  EXPECT_DOUBLE_EQ(chiSquarePValue5(0.0), 1.0);

  // 60 rolls, 10 doubles expected, 20 seen: 100 / 10 + 100 / 50 = 12.
  const ChiSquare doubles = doublesTest(20, 60);
  EXPECT_DOUBLE_EQ(doubles.statistic, 12.0);
  EXPECT_NEAR(doubles.pValue, 0.000532, 1e-6);
  // Exactly the expected 10 doubles gives a statistic of zero.
  EXPECT_DOUBLE_EQ(doublesTest(10, 60).statistic, 0.0);
  EXPECT_DOUBLE_EQ(facesTest({}).pValue, 1.0);  // nothing rolled: nothing to doubt
}

TEST(DiceFairness, TheReportNamesEachFaceAndTheChiSquare) {
  const std::string text = figures(playGames(run(20, 5, 2)));
  // Each line must start right after a newline, so only line beginnings match.
  for (const char* line : {"\nface 1: ", "\nface 6: ", "\ndoubles: ", "\nfaces chi-square: "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_NE(text.find("(5 degrees of freedom), p-value "), std::string::npos);
}

}  // namespace
