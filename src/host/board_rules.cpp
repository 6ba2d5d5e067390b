#include "host/board_rules.h"

#include <cstdint>

#include "host/move_options.h"

namespace host {

namespace {

struct Landing {
  int square = 0;  // 0: not legal
  CaptureRecord capture;
};

// A pawn leaving the start area lands on its entry square, capturing a lone opponent there (a
// partner too: entering knows no team) or joining one own pawn to form a block.
Landing judgeEntry(const GameState& game, int seat) {
  const int entry = entrySquare(seat);
  Landing landing{entry, {}};
  if (game.pawns.pawnsOn(entry) == 0) return landing;
  for (int other = 1; other <= kSeatCount; ++other) {
    const int pawns = game.pawns.pawnsOf(other, entry);
    if (pawns == 0) continue;
    if (other == seat) {
      if (!game.rules.blocking || morethentwo(game, seat, entry)) return {};
    } else {
      if (pawns != 1 || !game.rules.pouncing) return {};
      for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
        if (game.pawns.position(other, pawn) == entry) landing.capture = {other, pawn};
      }
    }
  }
  return landing;
}

// The one pawn standing on a square that holds exactly one.
CaptureRecord loneOccupant(const GameState& game, int square) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      if (game.pawns.position(seat, pawn) == square) return {seat, pawn};
    }
  }
  return {};
}

Landing judgeMove(const GameState& game, int seat, int pawn, int value) {
  if (!isSeat(seat) || !isPawn(pawn) || value < 1) return {};
  const int from = game.pawns.position(seat, pawn);
  if (from == kStartArea) return value == kEntryValue ? judgeEntry(game, seat) : Landing{};

  const int fromStep = stepsFromEntry(seat, from);
  const int toStep = fromStep + value;
  // The goal takes the exact count only.
  if (fromStep < 0 || toStep > kStepsToGoal) return {};
  const int goal = goalSquare(seat);
  // Blocks close the path to everyone, their owner included; the goal holds any number.
  for (int step = fromStep + 1; step <= toStep; ++step) {
    const int square = squareAtStep(seat, step);
    if (square != goal && checkfortwo(game, square)) return {};
  }

  const int target = squareAtStep(seat, toStep);
  if (target == goal || game.pawns.pawnsOn(target) == 0) return {target, {}};
  // Two pawns on the target would have stopped the walk, so exactly one stands there.
  const CaptureRecord occupant = loneOccupant(game, target);
  const bool own = occupant.seat == seat;
  if (isSafeSquare(target)) {
    // Opponents never share a safe square; an own pawn there may be joined into a block.
    return own && game.rules.blocking ? Landing{target, {}} : Landing{};
  }
  if (own) {
    // A block that stood at the start of the turn may not re-form elsewhere.
    const bool joinsBlockmate = game.seats[seat].blockmate[pawn] == occupant.pawn;
    return game.rules.blocking && !joinsBlockmate ? Landing{target, {}} : Landing{};
  }
  if (game.rules.teamGame && occupant.seat == partnerSeat(seat)) return {};
  return game.rules.pouncing ? Landing{target, occupant} : Landing{};
}

}  // namespace

int oktomove(const GameState& game, int seat, int pawn, int value) {
  return judgeMove(game, seat, pawn, value).square;
}

int oktomoveCommit(GameState& game, int seat, int pawn, int value) {
  const Landing landing = judgeMove(game, seat, pawn, value);
  if (landing.square == 0) return 0;
  const bool entering = game.pawns.position(seat, pawn) == kStartArea;
  game.seats[seat].progress += entering ? 1 : value;
  if (landing.capture.seat != 0) {
    game.capture = landing.capture;
    addCaptureBonus(game.values);
  }
  return landing.square;
}

bool checkfortwo(const GameState& game, int square) { return game.pawns.pawnsOn(square) >= 2; }

bool morethentwo(const GameState& game, int seat, int square) {
  return game.pawns.pawnsOf(seat, square) >= 2;
}

bool checkformoves(const GameState& game, int seat) {
  const int goal = goalSquare(seat);
  // Equal values give equal answers, so each value is tried once (doubles hold four alike).
  // Values are at most 20, so one bit each will do.
  std::uint32_t tried = 0;
  for (int option : kOptionOrder) {
    const int value = optionValue(game.values, option);
    if (value == 0) continue;
    const std::uint32_t bit = std::uint32_t{1} << value;
    if (tried & bit) continue;
    tried |= bit;
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      if (game.pawns.position(seat, pawn) == goal) continue;
      if (oktomove(game, seat, pawn, value) != 0) return true;
    }
  }
  return false;
}

}  // namespace host
