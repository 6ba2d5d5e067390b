/*
 * Applies one move in a fixed order. It checks the option and its value, judges and commits
 * through oktomoveCommit, places the pawn, spends the value and pays any home bonus. It then sends
 * back a captured pawn and asks checkformoves whether the seat can go on.
 */
#include "host/moves.h"

#include "host/board_rules.h"
#include "host/move_options.h"

namespace host {

namespace {

MoveOutcome refused(protocol::Refusal refusal) {
  MoveOutcome outcome;
  outcome.refusal = refusal;
  return outcome;
}

}  // namespace

MoveOutcome executeMove(GameState& game, int seat, int option, int pawn) {
  if (!isOption(option)) return refused(protocol::Refusal::NotValid);
  const int value = optionValue(game.values, option);
  if (value == 0) return refused(missingValueError(option));

  // The copy lets a refusal undo the early spend of options 9 and 10.
  const MoveValues before = game.values;
  const bool spentEarly = spentBeforeJudging(option);
  if (spentEarly) spendOption(game.values, option);
  const int landing = oktomoveCommit(game, seat, pawn, value);
  if (landing == 0) {
    game.values = before;  // a refused move spends nothing
    return refused(protocol::Refusal::NotValid);
  }

  game.pawns.place(seat, pawn, landing);
  if (!spentEarly) spendOption(game.values, option);
  // The home bonus is paid after the spend, so a move made with home bonus 1 (option 5) that
  // reaches the goal can refill that same slot.
  if (landing == goalSquare(seat)) addHomeBonus(game.values);

  MoveOutcome outcome;
  outcome.landing = landing;
  outcome.captured = game.capture;
  // The captured pawn leaves the square before the seat's next moves are judged, or it would
  // stand there as half of a block against the mover's own pawns.
  if (outcome.captured.seat != 0) {
    returnToStart(game, outcome.captured.seat, outcome.captured.pawn);
    game.capture = {};
  }
  outcome.moreMoves = checkformoves(game, seat);
  game.seats[seat].passed = false;
  return outcome;
}

void returnToStart(GameState& game, int seat, int pawn) {
  const int steps = stepsFromEntry(seat, game.pawns.position(seat, pawn));
  // Only a pawn past its entry square has progress to give back; the position is read before the
  // pawn is moved.
  if (steps > 0) game.seats[seat].progress -= steps;
  game.pawns.place(seat, pawn, kStartArea);
}

int findclosestpawn(const GameState& game, int seat) {
  int farthest = 0;
  int best = 0;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int square = game.pawns.position(seat, pawn);
    if (!isTrackSquare(square)) continue;
    const int steps = stepsFromEntry(seat, square);
    // Strictly greater: ties keep the lower pawn number, and a pawn on its entry square (0 steps)
    // is never picked.
    if (steps > best) {
      best = steps;
      farthest = pawn;
    }
  }
  return farthest;
}

}  // namespace host
