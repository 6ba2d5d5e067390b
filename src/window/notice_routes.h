// Which handler of the board side of the window takes a game notice of the host. The main
// window's dispatcher and the notice fuzzer route through this one table.
#pragma once

#include "net/wire_codec.h"

namespace play {

class GameBoard;
class TurnInteraction;

// Hands the notice to the board or, for a refusal, to the turn interaction; false when its
// command word is none of theirs. A number that does not convert throws wire::ConversionError.
bool routeNotice(GameBoard& board, TurnInteraction& turn, const wire::Split& notice);

}  // namespace play
