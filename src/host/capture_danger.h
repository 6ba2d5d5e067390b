#pragma once
// How likely the opponents' next rolls are to capture a lone pawn: every opponent throws once,
// and each of its 36 outcomes either carries one of its pawns onto the pawn (past no block, with
// single dice, their sum or a doubles run) or does not.

#include "host/game_state.h"

namespace host {

// The chance, 0 to 1, that the lone pawn of the seat on the square is sent back before the seat's
// next turn. 0 without Pouncing, in the home column and on safe squares, except on an opponent's
// entry square while that opponent still has pawns to bring out.
double captureChance(const GameState& game, int seat, int square);

// The chance, 0 to 1, that one roll of the attacker sends back the victim's lone pawn on the
// square (without regard to Pouncing).
double hitChance(const GameState& game, int attacker, int victim, int square);

}  // namespace host
