#include "host/capture_danger.h"

#include <array>
#include <bit>
#include <cstdint>

#include "host/turn_order.h"

namespace host {

namespace {

// A set of the 36 outcomes of two dice: bit (die1 - 1) * 6 + (die2 - 1).
using Rolls = std::uint64_t;

// Four doubles moves of one value reach at most this far.
constexpr int kFarthestReach = 24;

template <typename Test>
constexpr Rolls rollsWhere(Test test) {
  Rolls rolls = 0;
  for (int a = 1; a <= 6; ++a) {
    for (int b = 1; b <= 6; ++b) {
      if (test(a, b)) rolls |= Rolls{1} << ((a - 1) * 6 + (b - 1));
    }
  }
  return rolls;
}

// Rolls that carry a pawn on the board exactly `distance` squares: one die, both, or a run of
// a doubles roll's four equal moves.
constexpr std::array<Rolls, kFarthestReach + 1> kReach = [] {
  std::array<Rolls, kFarthestReach + 1> reach{};
  for (int d = 1; d <= kFarthestReach; ++d) {
    reach[d] = rollsWhere([d](int a, int b) {
      return a == d || b == d || a + b == d || (a == b && (3 * a == d || 4 * a == d));
    });
  }
  return reach;
}();

// Rolls that bring a pawn onto its entry square and then `distance` squares on (0: just enter).
constexpr std::array<Rolls, kFarthestReach + 1> kEnterAndReach = [] {
  std::array<Rolls, kFarthestReach + 1> reach{};
  reach[0] = rollsWhere(
      [](int a, int b) { return a == kEntryValue || b == kEntryValue || a + b == kEntryValue; });
  for (int d = 1; d <= kFarthestReach; ++d) {
    reach[d] = rollsWhere([d](int a, int b) {
      if (a == kEntryValue && b == kEntryValue) return d % kEntryValue == 0 && d <= 15;
      return (a == kEntryValue && b == d) || (b == kEntryValue && a == d);
    });
  }
  return reach;
}();

bool hasPawnsInStart(const GameState& game, int seat) {
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    if (game.pawns.position(seat, pawn) == kStartArea) return true;
  }
  return false;
}

// No block stands on the attacker's path strictly between the two steps.
bool pathClear(const GameState& game, int attacker, int fromStep, int toStep) {
  for (int step = fromStep + 1; step < toStep; ++step) {
    if (game.pawns.pawnsOn(squareAtStep(attacker, step)) >= 2) return false;
  }
  return true;
}

// The rolls of one opponent that send the pawn on the square back.
Rolls attackingRolls(const GameState& game, int attacker, int victim, int square) {
  const int targetStep = stepsFromEntry(attacker, square);
  if (targetStep < 0) return 0;  // the square lies beyond the attacker's turn-off
  const bool mayEnter =
      hasPawnsInStart(game, attacker) && game.pawns.pawnsOn(entrySquare(attacker)) < 2;
  // Entering captures a lone pawn on the entry square, safe as it is and partner or not.
  if (targetStep == 0) return mayEnter ? kEnterAndReach[0] : 0;
  // Anywhere else safe squares are safe, and partners never capture each other.
  if (isSafeSquare(square) || (game.rules.teamGame && attacker == partnerSeat(victim))) return 0;
  Rolls rolls = 0;
  if (mayEnter && targetStep <= kFarthestReach && pathClear(game, attacker, 0, targetStep)) {
    rolls |= kEnterAndReach[targetStep];
  }
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int fromStep = stepsFromEntry(attacker, game.pawns.position(attacker, pawn));
    const int distance = targetStep - fromStep;
    if (fromStep < 0 || distance < 1 || distance > kFarthestReach) continue;
    if (pathClear(game, attacker, fromStep, targetStep)) rolls |= kReach[distance];
  }
  return rolls;
}

}  // namespace

double hitChance(const GameState& game, int attacker, int victim, int square) {
  return std::popcount(attackingRolls(game, attacker, victim, square)) / 36.0;
}

double captureChance(const GameState& game, int seat, int square) {
  if (!game.rules.pouncing || !isTrackSquare(square)) return 0.0;
  double escapes = 1.0;
  for (int attacker = 1; attacker <= kSeatCount; ++attacker) {
    if (attacker == seat || !seatPlays(game, attacker)) continue;
    escapes *= 1.0 - hitChance(game, attacker, seat, square);
  }
  return 1.0 - escapes;
}

}  // namespace host
