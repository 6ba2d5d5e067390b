#pragma once
// The Strong bot: plays out every sequence of the roll's moves (dice, their sum, bonuses and
// doubles extras as they arise) on copies of the game with the rules' own move code, scores each
// end of turn, and takes the first step of the best. It depends on the game state alone, so the
// same position always gets the same answer and a recorded game replays exactly.

#include <optional>

#include "host/bot_choices.h"

namespace host {

struct StrongChoice {
  // Give up the rest of the turn: Passing is on, the seat may pass, and no sequence beats
  // standing still.
  bool pass = false;
  // Otherwise the move to make; none when nothing is legal.
  std::optional<BotMove> move;
};

StrongChoice chooseStrongMove(const GameState& game, int seat);

}  // namespace host
