#pragma once
// Spreading a simulator run over jobs: each job is a thread with a simulation of its own (the
// host core is single-threaded per instance), so the figures depend only on the seed and the
// number of jobs, never on how the threads were scheduled.

#include <cstdint>

#include "sim_options.h"
#include "sim_report.h"

// Job k (from 0) seeds its dice with seed + k * 2654435769 (mod 2^32): job 0 keeps the seed, so a
// single job plays exactly the games of a run without --jobs.
std::uint32_t jobSeed(std::uint32_t seed, int job);

// The games job k plays: an even share, one more for each of the first games % jobs jobs.
long jobGames(long games, int jobs, int job);

// Plays the run's games; the report takes in the jobs in their order.
SimReport playGames(const SimOptions& options);
