/*
 * Tallies the simulated games and prints their figures. add records one game's winner code, turn
 * count, captures, penalties and dice counts, and merge appends another report's. print and
 * printDice turn the totals into percentages, per-game means and chi-square tests. games() counts
 * the turn entries, and each add or merged game contributes exactly one.
 */
#include "sim_report.h"

#include "dice_fairness.h"

#include <algorithm>
#include <iomanip>
#include <numeric>

namespace {

double share(long part, long whole) {
  // A whole of zero gives 0% rather than a division by zero.
  return whole ? 100.0 * static_cast<double>(part) / static_cast<double>(whole) : 0.0;
}

// The value below which the given fraction of the sorted values lie.
int percentile(const std::vector<int>& sorted, double fraction) {
  // The index is truncated: with 10 sorted values, 0.9 * 9 = 8.1 gives index 8. The vector must
  // not be empty, which print ensures by returning when there are no games.
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

void addDice(host::DiceCount& sum, const host::DiceCount& more) {
  for (int face = 1; face <= 6; ++face) sum.faces[face] += more.faces[face];
  sum.rolls += more.rolls;
  sum.doubles += more.doubles;
}

}  // namespace

void SimReport::add(const host::SimulatedGame& game) {
  // The winner code indexes wins_ directly; code 0 counts an unfinished game.
  ++wins_[game.winner];
  turns_.push_back(game.turns);
  captures_ += game.captures;
  penalties_ += game.penalties;
  addDice(dice_, game.dice);
}

void SimReport::merge(const SimReport& other) {
  for (std::size_t code = 0; code < wins_.size(); ++code) wins_[code] += other.wins_[code];
  // Appending keeps this report's turns first, as if the other's games were added after them.
  turns_.insert(turns_.end(), other.turns_.begin(), other.turns_.end());
  captures_ += other.captures_;
  penalties_ += other.penalties_;
  addDice(dice_, other.dice_);
}

void SimReport::print(std::ostream& out) const {
  const long games = this->games();
  out << std::fixed << std::setprecision(1);
  out << "games: " << games << "\n";
  for (int seat = 1; seat <= protocol::kSeatCount; ++seat) {
    out << "seat " << seat << " wins: " << share(wins_[seat], games) << "%\n";
  }
  const long teamA = wins_[protocol::kTeamAWins];
  const long teamB = wins_[protocol::kTeamBWins];
  // The team lines appear only when some game ended in a team win.
  if (teamA + teamB > 0) {
    out << "team 1+2 wins: " << share(teamA, games) << "%\n";
    out << "team 3+4 wins: " << share(teamB, games) << "%\n";
  }
  if (wins_[0] > 0) out << "unfinished: " << wins_[0] << "\n";
  // Past this point the figures divide by the game count and read the sorted turns, so there must
  // be games.
  if (games == 0) return;

  // A copy is sorted, because print is const and turns_ stays in the order the games were played.
  std::vector<int> sorted = turns_;
  std::sort(sorted.begin(), sorted.end());
  const double meanTurns =
      std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(games);
  out << "turns per game: mean " << meanTurns << ", median " << percentile(sorted, 0.5)
      << ", 90th percentile " << percentile(sorted, 0.9) << "\n";
  out << "captures per game: " << static_cast<double>(captures_) / games << "\n";
  out << "penalties per game: " << static_cast<double>(penalties_) / games << "\n";
}

void SimReport::printDice(std::ostream& out) const {
  // Each roll throws two dice, so the faces add up to twice the rolls.
  const long dice = 2 * dice_.rolls;
  out << std::fixed << std::setprecision(2);
  out << "dice rolled: " << dice << "\n";
  for (int face = 1; face <= 6; ++face) {
    out << "face " << face << ": " << share(dice_.faces[face], dice) << "%\n";
  }
  // With no rolls the tests give a statistic of 0 and a p-value of 1.
  const ChiSquare doubles = doublesTest(dice_.doubles, dice_.rolls);
  out << "doubles: " << share(dice_.doubles, dice_.rolls) << "% of " << dice_.rolls
      << " rolls (1 in 6: 16.67%), chi-square " << doubles.statistic << ", p-value "
      << std::setprecision(3) << doubles.pValue << "\n";
  const ChiSquare faces = facesTest(dice_.faces);
  out << std::setprecision(2) << "faces chi-square: " << faces.statistic
      << " (5 degrees of freedom), p-value " << std::setprecision(3) << faces.pValue << "\n";
}
