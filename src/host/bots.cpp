// The bot: the host playing the seat to move when nobody is in it or its user just watches.

#include "host/bot_choices.h"
#include "host/game_host.h"
#include "host/strong_bot.h"

namespace host {

void GameHost::armBotTimer(int intervalMs) { scheduler_.arm(TimerId::Computer, intervalMs); }

void GameHost::computertimerTimer() {
  scheduler_.stop(TimerId::Computer);
  const int seat = game_.seatToMove;
  // Its user may have come back, or taken the seat, since the tick was armed.
  if (!game_.running || !isSeat(seat) || !playedByBot(seat)) return;
  computerplay(seat);
}

void GameHost::computerplay(int seat) {
  if (game_.phase == TurnPhase::Roll) {
    playerroll(seat);
  } else if (game_.phase == TurnPhase::Move) {
    computermove(seat);
  }
}

void GameHost::computermove(int seat) {
  std::optional<BotMove> move;
  if (botLevel(seat) == BotLevel::Strong) {
    const StrongChoice choice = chooseStrongMove(game_, seat);
    if (choice.pass) {
      passTurn(seat);
      return;
    }
    move = choice.move;
  } else {
    move = chooseComputerMove(game_, seat);
  }
  if (move) {
    moveit(seat, move->option, move->pawn);
  } else {
    // Nothing left to play: make sure the turn moves on (re-arming a running turn timer leaves
    // it as it is).
    endTurn();
  }
}

}  // namespace host
