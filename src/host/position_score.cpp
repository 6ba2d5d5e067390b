#include "host/position_score.h"

#include "host/capture_danger.h"
#include "host/turn_order.h"

namespace host {

namespace {

// Worth of a pawn merely for being out of its start area: a 5 is needed to get there.
constexpr double kOutOfStart = 14.0;
// The home column cannot be reached by anybody else; the goal also paid a bonus on the way.
constexpr double kInHomeColumn = 6.0;
constexpr double kOnGoal = 10.0;
// A captured pawn costs its own worth and hands the capturer a bonus move.
constexpr double kCapturerGain = 6.0;
// How much an opponent's progress counts against ours: there are three of them.
constexpr double kOpponentWeight = 0.3;
// A block holds up the opponent pawns this close behind it, each worth this much.
constexpr int kBlockReach = 12;
constexpr double kHeldUpPawn = 2.0;

double pawnWorth(int seat, int square) {
  const int steps = stepsFromEntry(seat, square);
  if (steps < 0) return 0.0;
  double worth = kOutOfStart + steps;
  if (steps == kStepsToGoal) return worth + kOnGoal;
  if (!isTrackSquare(square)) worth += kInHomeColumn;
  return worth;
}

bool isOpponent(const GameState& game, int seat, int other) {
  return other != seat && seatPlays(game, other) &&
         !(game.rules.teamGame && other == partnerSeat(seat));
}

// Opponent pawns that the seat's block on the square keeps from coming on.
int pawnsHeldUp(const GameState& game, int seat, int square) {
  int held = 0;
  for (int other = 1; other <= kSeatCount; ++other) {
    if (!isOpponent(game, seat, other)) continue;
    const int blockStep = stepsFromEntry(other, square);
    if (blockStep < 0) continue;
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      const int step = stepsFromEntry(other, game.pawns.position(other, pawn));
      if (step >= 0 && step < blockStep && blockStep - step <= kBlockReach) ++held;
    }
  }
  return held;
}

double ownScore(const GameState& game, int seat) {
  double score = 0.0;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int square = game.pawns.position(seat, pawn);
    const double worth = pawnWorth(seat, square);
    score += worth;
    if (!isTrackSquare(square)) continue;
    const int own = game.pawns.pawnsOf(seat, square);
    if (own >= 2) {
      // Each block is met twice, once per pawn.
      score += kHeldUpPawn * pawnsHeldUp(game, seat, square) / own;
    } else if (game.pawns.pawnsOn(square) == 1) {
      score -= captureChance(game, seat, square) * (worth + kCapturerGain);
    }
  }
  return score;
}

}  // namespace

double scorePosition(const GameState& game, int seat) {
  double score = ownScore(game, seat);
  for (int other = 1; other <= kSeatCount; ++other) {
    if (!isOpponent(game, seat, other)) continue;
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      score -= kOpponentWeight * pawnWorth(other, game.pawns.position(other, pawn));
    }
  }
  return score;
}

}  // namespace host
