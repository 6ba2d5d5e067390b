/*
 * Turns the window's mirror into the rules core's state. boardOnly copies the rule flags and every
 * pawn position. coreGame adds the seat to move, the held values and, on the own seat's turn, its
 * starting blocks. standingBlocks runs the core's own block pairing on a board-only copy.
 */
#include "window/mirror_rules.h"

#include "host/block_limit.h"

namespace play {

host::MoveValues heldValues(const GameState& state) {
  host::MoveValues values;
  values.die1 = state.dice[0];
  values.die2 = state.dice[1];
  values.captureBonus = {state.bonus(kCaptureBonus1), state.bonus(kCaptureBonus2),
                         state.bonus(kCaptureBonus3)};
  values.homeBonus = {state.bonus(kHomeBonus1), state.bonus(kHomeBonus2), state.bonus(kHomeBonus3)};
  values.doublesExtra = {state.bonus(kDoublesExtra1), state.bonus(kDoublesExtra2)};
  return values;
}

namespace {

host::GameState boardOnly(const GameState& state) {
  host::GameState game;
  game.rules.blocking = state.blocking;
  game.rules.pouncing = state.pouncing;
  game.rules.teamGame = state.teamGame;
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      game.pawns.place(seat, pawn, state.position(seat, pawn));
    }
  }
  return game;
}

}  // namespace

host::GameState coreGame(const GameState& state) {
  host::GameState game = boardOnly(state);
  game.seatToMove = state.seatToMove;
  game.values = heldValues(state);
  const int own = state.ownSeat();
  // The starting blocks are passed only on the own seat's turn. For any other seat to move, the
  // mirror's turnStartBlocks are not handed over.
  if (own != 0 && own == state.seatToMove) game.seats[own].blockmate = state.turnStartBlocks;
  return game;
}

Blockmates standingBlocks(const GameState& state, int seat) {
  host::GameState game = boardOnly(state);
  host::findBlockmates(game, seat);
  return game.seats[seat].blockmate;
}

}  // namespace play
