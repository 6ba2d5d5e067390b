#include "sim_report.h"

#include <algorithm>
#include <iomanip>
#include <numeric>

namespace {

double share(long part, std::size_t whole) { return whole ? 100.0 * part / whole : 0.0; }

// The value below which the given fraction of the sorted values lie.
int percentile(const std::vector<int>& sorted, double fraction) {
  const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[index];
}

}  // namespace

void SimReport::add(const host::SimulatedGame& game) {
  ++wins_[game.winner];
  turns_.push_back(game.turns);
  captures_ += game.captures;
  penalties_ += game.penalties;
}

void SimReport::print(std::ostream& out, double seconds) const {
  const std::size_t games = turns_.size();
  out << std::fixed << std::setprecision(1);
  out << "games: " << games << "\n";
  for (int seat = 1; seat <= protocol::kSeatCount; ++seat) {
    out << "seat " << seat << " wins: " << share(wins_[seat], games) << "%\n";
  }
  const long teamA = wins_[protocol::kTeamAWins];
  const long teamB = wins_[protocol::kTeamBWins];
  if (teamA + teamB > 0) {
    out << "team 1+2 wins: " << share(teamA, games) << "%\n";
    out << "team 3+4 wins: " << share(teamB, games) << "%\n";
  }
  if (wins_[0] > 0) out << "unfinished: " << wins_[0] << "\n";
  if (games == 0) return;

  std::vector<int> sorted = turns_;
  std::sort(sorted.begin(), sorted.end());
  const double meanTurns =
      std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(games);
  out << "turns per game: mean " << meanTurns << ", median " << percentile(sorted, 0.5)
      << ", 90th percentile " << percentile(sorted, 0.9) << "\n";
  out << "captures per game: " << static_cast<double>(captures_) / games << "\n";
  out << "penalties per game: " << static_cast<double>(penalties_) / games << "\n";
  out << std::setprecision(0) << "games per second: " << games / seconds << "\n";
}
