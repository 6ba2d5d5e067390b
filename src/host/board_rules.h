#pragma once
// Move legality: where a pawn may go with a number of squares, and whether a seat has any move.

#include "host/game_state.h"

namespace host {

// Check mode: the square pawn `pawn` of `seat` lands on when it moves `value` squares, or 0 when
// the move is not legal. Changes nothing.
int oktomove(const GameState& game, int seat, int pawn, int value);

// Commit mode: the same judgement; a legal move also adds its squares to the seat's progress and
// records its capture with a capture bonus. A move that is not legal changes nothing. The pawns
// themselves are moved by the caller.
int oktomoveCommit(GameState& game, int seat, int pawn, int value);

// Two or more pawns of any seats stand on the square: a block nobody passes.
bool checkfortwo(const GameState& game, int square);

// Two or more pawns of the seat stand on the square.
bool morethentwo(const GameState& game, int seat, int square);

// The seat has at least one legal move with a value it still holds.
bool checkformoves(const GameState& game, int seat);

}  // namespace host
