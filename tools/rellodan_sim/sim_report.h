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
  // Takes in the games of another report, as if they had been added here after this one's.
  void merge(const SimReport& other);
  // Wins, turns, captures and penalties.
  void print(std::ostream& out) const;
  // Each die face's share and the doubles, with their chi-square tests.
  void printDice(std::ostream& out) const;
  long games() const { return static_cast<long>(turns_.size()); }
  long unfinished() const { return wins_[0]; }

 private:
  std::array<long, protocol::kTeamBWins + 1> wins_{};  // by winner code; 0 = unfinished
  std::vector<int> turns_;
  long captures_ = 0;
  long penalties_ = 0;
  host::DiceCount dice_;
};
