#pragma once
// Who plays and in which order, who moves next, and when a seat or team has won.

#include "host/game_state.h"

namespace host {

// Builds the turn table and the in-play flags of seats 3 and 4 from the house rules and which of
// those two seats have a connection. Seats 1 and 2 always play; the table runs 1, 3, 2, 4. A
// declined seat stays out of the game.
void setturns(GameState& game, bool seat3Connected, bool seat4Connected);

// Whether the seat takes turns: it has a place in the turn table and is still in the game.
bool seatPlays(const GameState& game, int seat);

// Moves the turn index on to the next seat that still plays and returns it.
int advanceTurn(GameState& game);

// For a seat just taken out of the turn table: points the turn index so that the next turn goes
// to the seat that would have followed it.
void turnAfterRemovedSeat(GameState& game, int removedSeat);

// The winner code if the seat (in a Team Game: with its partner) has every pawn home: the seat,
// or its team's code; 0 while not.
int winnerCode(const GameState& game, int seat);

}  // namespace host
