#pragma once
// How a bot picks its next move: four choices tried in order, each returning the move it would
// make. The bot's option order (dice, their sum, capture bonuses, home bonuses, doubles extras)
// breaks ties after the pawn order.

#include <optional>

#include "host/game_state.h"

namespace host {

struct BotMove {
  int option;
  int pawn;
  bool operator==(const BotMove&) const = default;
};

// Brings the highest-numbered pawn out of the start area on a 5, unless an own pawn already
// stands on the entry square.
std::optional<BotMove> checkforcomputerstart(const GameState& game, int seat);
// Lands on an opponent's pawn: the difference of square numbers matched by a value.
std::optional<BotMove> checkforcomputersend(const GameState& game, int seat);
// Brings a pawn exactly onto its goal square.
std::optional<BotMove> checkforcomputerhome(const GameState& game, int seat);
// Any move of a pawn already out.
std::optional<BotMove> checkforcomputermove(const GameState& game, int seat);

// The four choices in order; when none moves, the entry onto the bot's own pawn that the start
// choice passes over, so that a bot with a move left always makes one.
std::optional<BotMove> chooseComputerMove(const GameState& game, int seat);

}  // namespace host
