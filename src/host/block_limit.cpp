/*
 * Keeps the Block Limit rule for one seat. findBlockmates records which of the seat's pawns share
 * a square, and ageBlocks later checks those pairs again. Each turn a pair still stands, ageBlocks
 * adds one to its age; at the limit it sends the lower-numbered pawn back to start.
 */
#include "host/block_limit.h"

#include "host/moves.h"

namespace host {

BlockNotices ageBlocks(GameState& game, int seat) {
  BlockNotices notices;
  const int limit = game.rules.blockLimit;
  // A limit of 0 or blocking turned off leaves the ages untouched.
  if (limit <= 0 || !game.rules.blocking) return notices;
  SeatState& state = game.seats[seat];
  bool warned = false;
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int square = game.pawns.position(seat, pawn);
    const int mate = state.blockmate[pawn];
    int& age = state.blockAge[pawn];
    // A pair that has split, or that stands in the start area or on the goal, is no block, so it
    // counts from zero again.
    if (mate == 0 || square == kStartArea || square == goalSquare(seat) ||
        game.pawns.position(seat, mate) != square) {
      age = 0;
      continue;
    }
    ++age;
    // With a limit of 3, the age goes 1, then 2 with a warning, then 3 with a penalty. The mate,
    // checked later in the loop, no longer shares the square once its partner has gone back, so
    // its age is reset. The `warned` flag limits a turn to one warning.
    if (age >= limit) {
      // The lower pawn of the block goes; its mate then stands alone and starts afresh.
      age = 0;
      returnToStart(game, seat, pawn);
      notices.list[notices.count++] = {true, pawn, mate, state.progress};
    } else if (age == limit - 1 && !warned) {
      warned = true;
      notices.list[notices.count++] = {false, pawn, mate, state.progress};
    }
  }
  return notices;
}

void findBlockmates(GameState& game, int seat) {
  SeatState& state = game.seats[seat];
  // Old pairs are cleared first, so a pawn left alone keeps no mate.
  state.blockmate = {};
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int square = game.pawns.position(seat, pawn);
    // Pawns in the start area are skipped, since sharing it forms no block.
    if (square == kStartArea) continue;
    for (int other = pawn + 1; other <= kPawnCount; ++other) {
      if (game.pawns.position(seat, other) == square) {
        state.blockmate[pawn] = other;
        state.blockmate[other] = pawn;
      }
    }
  }
}

}  // namespace host
