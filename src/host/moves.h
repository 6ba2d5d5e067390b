#pragma once
// Carrying out one move on the game: spending its value, moving the pawn, bonuses, captures and
// the judgement whether the seat has anything left to play. No messages here.

#include "host/game_state.h"
#include "net/protocol.h"

#include <optional>

namespace host {

struct MoveOutcome {
  std::optional<protocol::Refusal> refusal;  // a value not held, or not a legal move
  int landing = 0;
  CaptureRecord captured;  // the pawn sent back to its start area, if any
  bool moreMoves = false;
};

// Makes the move, or refuses it without spending anything.
MoveOutcome executeMove(GameState& game, int seat, int option, int pawn);

// Puts the pawn back in its start area; its seat loses the steps the pawn had made from its
// entry square (in its home column, the 64 to 70 it really made).
void returnToStart(GameState& game, int seat, int pawn);

// The seat's pawn on the track that has come farthest from its entry square (more than 0 steps),
// the lower number on equal distances; 0 when there is none.
int findclosestpawn(const GameState& game, int seat);

}  // namespace host
