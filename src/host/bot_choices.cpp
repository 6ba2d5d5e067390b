#include "host/bot_choices.h"

#include <array>
#include <cstdint>

#include "host/board_rules.h"
#include "host/move_options.h"

namespace host {

namespace {

// The value of each option in the bot's order, read once per choice.
struct HeldValues {
  explicit HeldValues(const MoveValues& values) {
    for (std::size_t i = 0; i < kOptionOrder.size(); ++i) {
      value[i] = optionValue(values, kOptionOrder[i]);
      if (value[i] != 0) held |= std::uint32_t{1} << value[i];  // values are at most 20
    }
  }
  bool holds(int v) const { return v > 0 && v < 32 && (held >> v & 1u) != 0; }
  std::array<int, kOptionCount> value{};
  std::uint32_t held = 0;
};

// The first option in the bot's order whose value passes the test and moves the pawn.
template <typename Test>
std::optional<BotMove> firstOption(const GameState& game, const HeldValues& held, int seat,
                                   int pawn, Test test) {
  for (std::size_t i = 0; i < kOptionOrder.size(); ++i) {
    const int value = held.value[i];
    if (value != 0 && test(value) && oktomove(game, seat, pawn, value) > 0) {
      return BotMove{kOptionOrder[i], pawn};
    }
  }
  return std::nullopt;
}

bool outOnTheBoard(const GameState& game, int seat, int pawn) {
  const int square = game.pawns.position(seat, pawn);
  return square != kStartArea && square != goalSquare(seat);
}

// The highest-numbered pawn in the start area, entered with the first 5 among die 1, die 2,
// both dice, doubles extra 1 and 2.
std::optional<BotMove> enterHighestPawn(const GameState& game, int seat) {
  int pawn = 0;
  for (int p = 1; p <= kPawnCount; ++p) {
    if (game.pawns.position(seat, p) == kStartArea) pawn = p;
  }
  if (pawn == 0) return std::nullopt;
  for (int option : {1, 2, 3, 6, 7}) {
    if (optionValue(game.values, option) == kEntryValue &&
        oktomove(game, seat, pawn, kEntryValue) > 0) {
      return BotMove{option, pawn};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<BotMove> checkforcomputerstart(const GameState& game, int seat) {
  if (game.pawns.pawnsOf(seat, entrySquare(seat)) > 0) return std::nullopt;
  return enterHighestPawn(game, seat);
}

std::optional<BotMove> checkforcomputersend(const GameState& game, int seat) {
  const HeldValues held(game.values);
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int from = game.pawns.position(seat, pawn);
    for (int other = 1; other <= kSeatCount; ++other) {
      if (other == seat) continue;
      for (int target = 1; target <= kPawnCount; ++target) {
        // Plain square numbers, no wrap-around: only what lies ahead by number is aimed at.
        const int distance = game.pawns.position(other, target) - from;
        if (!held.holds(distance)) continue;
        if (auto move = firstOption(game, held, seat, pawn, [&](int v) { return v == distance; })) {
          return move;
        }
      }
    }
  }
  return std::nullopt;
}

std::optional<BotMove> checkforcomputerhome(const GameState& game, int seat) {
  const HeldValues held(game.values);
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    if (!outOnTheBoard(game, seat, pawn)) continue;
    const int toGoal = kStepsToGoal - stepsFromEntry(seat, game.pawns.position(seat, pawn));
    if (auto move = firstOption(game, held, seat, pawn, [&](int v) { return v == toGoal; })) {
      return move;
    }
  }
  return std::nullopt;
}

std::optional<BotMove> checkforcomputermove(const GameState& game, int seat) {
  const HeldValues held(game.values);
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    if (!outOnTheBoard(game, seat, pawn)) continue;
    if (auto move = firstOption(game, held, seat, pawn, [](int) { return true; })) return move;
  }
  return std::nullopt;
}

std::optional<BotMove> chooseComputerMove(const GameState& game, int seat) {
  if (auto move = checkforcomputerstart(game, seat)) return move;
  if (auto move = checkforcomputersend(game, seat)) return move;
  if (auto move = checkforcomputerhome(game, seat)) return move;
  if (auto move = checkforcomputermove(game, seat)) return move;
  return enterHighestPawn(game, seat);
}

}  // namespace host
