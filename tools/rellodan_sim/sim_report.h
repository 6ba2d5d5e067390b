#pragma once
// Gathers the simulated games and prints their figures.

#include <array>
#include <ostream>
#include <vector>

#include "host/simulation.h"
#include "net/protocol.h"

class SimReport {
 public:
  void add(const host::SimulatedGame& game);
  void print(std::ostream& out, double seconds) const;
  long unfinished() const { return wins_[0]; }

 private:
  std::array<long, protocol::kTeamBWins + 1> wins_{};  // by winner code; 0 = unfinished
  std::vector<int> turns_;
  long captures_ = 0;
  long penalties_ = 0;
};
