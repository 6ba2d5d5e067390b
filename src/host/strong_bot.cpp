#include "host/strong_bot.h"

#include <cstdint>
#include <limits>
#include <unordered_set>

#include "host/move_options.h"
#include "host/moves.h"
#include "host/position_score.h"

namespace host {

namespace {

bool mayPass(const GameState& game, int seat) {
  return game.rules.passing && !game.seats[seat].passed;
}

// What tells two positions of one turn apart: the mover's squares, which opponent pawns have
// been sent back, the values still held and the pass flag, packed exactly into 59 bits.
std::uint64_t turnKey(const GameState& game, int seat) {
  std::uint64_t key = 0;
  const auto push = [&key](std::uint64_t value, int bits) { key = key << bits | value; };
  for (int other = 1; other <= kSeatCount; ++other) {
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      const int square = game.pawns.position(other, pawn);
      if (other == seat) {
        push(static_cast<std::uint64_t>(square), 7);
      } else {
        push(square == kStartArea, 1);
      }
    }
  }
  const MoveValues& v = game.values;
  push(static_cast<std::uint64_t>(v.die1), 3);
  push(static_cast<std::uint64_t>(v.die2), 3);
  push(static_cast<std::uint64_t>(v.doublesExtra[0]), 3);
  push(static_cast<std::uint64_t>(v.doublesExtra[1]), 3);
  for (int bonus : v.captureBonus) push(bonus != 0, 1);
  for (int bonus : v.homeBonus) push(bonus != 0, 1);
  push(game.seats[seat].passed, 1);
  return key;
}

class SequenceSearch {
 public:
  explicit SequenceSearch(int seat) : seat_(seat) {}

  StrongChoice run(const GameState& game) {
    explore(game, std::nullopt);
    return best_;
  }

 private:
  // Tries every way on from the position; `first` is the move that began this sequence (none
  // at the root).
  void explore(const GameState& game, const std::optional<BotMove>& first) {
    if (!seen_.insert(turnKey(game, seat_)).second) return;
    // Stopping here is a pass: at the root the seat gives up its whole roll.
    if (mayPass(game, seat_))
      consider(game, first ? StrongChoice{false, first} : StrongChoice{true, {}});
    // Options of equal value lead to the same positions, so each value is tried once.
    std::uint32_t tried = 0;
    for (int option : kOptionOrder) {
      const int value = optionValue(game.values, option);
      if (value == 0 || (tried >> value & 1u)) continue;
      tried |= std::uint32_t{1} << value;
      for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
        GameState next = game;
        const MoveOutcome outcome = executeMove(next, seat_, option, pawn);
        if (outcome.refusal) continue;
        const BotMove move = first.value_or(BotMove{option, pawn});
        if (outcome.moreMoves) {
          explore(next, move);
        } else {
          consider(next, StrongChoice{false, move});
        }
      }
    }
  }

  void consider(const GameState& end, const StrongChoice& choice) {
    const double score = scorePosition(end, seat_);
    // Strictly better only: the first of equals in the search order wins, every time.
    if (score > bestScore_) {
      bestScore_ = score;
      best_ = choice;
    }
  }

  int seat_;
  std::unordered_set<std::uint64_t> seen_;
  double bestScore_ = -std::numeric_limits<double>::infinity();
  StrongChoice best_;
};

}  // namespace

StrongChoice chooseStrongMove(const GameState& game, int seat) {
  return SequenceSearch(seat).run(game);
}

}  // namespace host
