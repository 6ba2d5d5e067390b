#pragma once
// The simulator's command line.

#include <cstdint>
#include <optional>

#include "host/game_state.h"

struct SimOptions {
  long games = 0;
  std::uint32_t seed = 0;
  host::HouseRules rules;
};

// nullopt for a bad or missing flag.
std::optional<SimOptions> parseSimOptions(int argc, char** argv);

inline constexpr const char* kSimUsage =
    "usage: rellodan-sim --games N [--seed S] [--penalty 0|1] [--passing 0|1] [--blocking 0|1] "
    "[--pouncing 0|1] [--team 0|1] [--limit L] [--full 0|1]";
