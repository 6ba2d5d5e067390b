#include "host/position_score.h"

#include <algorithm>

#include "host/capture_danger.h"
#include "host/turn_order.h"

namespace host {

namespace {

// Worth of a pawn merely for being out of its start area: a 5 is needed to get there.
constexpr double kOutOfStart = 25.0;
// The home column cannot be reached by anybody else; the goal also paid a bonus on the way.
constexpr double kInHomeColumn = 6.0;
constexpr double kOnGoal = 10.0;
// A captured pawn costs its own worth and hands the capturer a bonus move.
constexpr double kCapturerGain = 6.0;
// How much the opponents' progress counts against ours: a little for each of them, more for the
// one in the lead.
constexpr double kOpponentWeight = 0.15;
constexpr double kLeaderWeight = 0.3;
// Our chances of a capture on our next roll count for this share of what the capture brings.
constexpr double kThreatWeight = 0.5;
// A block holds up the opponent pawns this close behind it, each worth this much.
constexpr int kBlockReach = 12;
constexpr double kHeldUpPawn = 2.0;
// Without Pouncing, a pawn on an opponent's entry square keeps each of its pawns in the start
// area from coming out.
constexpr double kEntryKeptShut = 2.0;

double pawnWorth(int seat, int square) {
  const int steps = stepsFromEntry(seat, square);
  if (steps < 0) return 0.0;
  double worth = kOutOfStart + steps;
  if (steps == kStepsToGoal) return worth + kOnGoal;
  if (!isTrackSquare(square)) worth += kInHomeColumn;
  return worth;
}

double seatWorth(const GameState& game, int seat) {
  double worth = 0.0;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    worth += pawnWorth(seat, game.pawns.position(seat, pawn));
  }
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

// The seat's pawns: their worth, less what the opponents' next rolls may capture, plus the
// opponents its blocks hold up.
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

// What the seat may win from one opponent before its next turn: captures within reach of its
// next roll, or, without Pouncing, that opponent's pawns kept in their start area.
double hold(const GameState& game, int seat, int other) {
  if (!game.rules.pouncing) {
    const bool onEntry = game.pawns.pawnsOf(seat, entrySquare(other)) > 0;
    return onEntry ? kEntryKeptShut * game.pawns.pawnsOf(other, kStartArea) : 0.0;
  }
  double gain = 0.0;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int square = game.pawns.position(other, pawn);
    if (!isTrackSquare(square) || game.pawns.pawnsOn(square) != 1) continue;
    gain += kThreatWeight * hitChance(game, seat, other, square) *
            (kCaptureBonus + kOpponentWeight * pawnWorth(other, square));
  }
  return gain;
}

}  // namespace

double scorePosition(const GameState& game, int seat) {
  double score = ownScore(game, seat);
  double leader = 0.0;
  for (int other = 1; other <= kSeatCount; ++other) {
    if (!isOpponent(game, seat, other)) continue;
    const double worth = seatWorth(game, other);
    score += hold(game, seat, other) - kOpponentWeight * worth;
    leader = std::max(leader, worth);
  }
  return score - kLeaderWeight * leader;
}

}  // namespace host
