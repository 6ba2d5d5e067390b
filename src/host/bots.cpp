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
  if (!game_.running || !isSeat(seat) || !botActsFor(seat)) return;
  computerplay(seat);
}

void GameHost::watchIdleUser() {
  scheduler_.stop(TimerId::Idle);
  const int seconds = options_.idleTurnSeconds();
  const int seat = game_.seatToMove;
  if (seconds > 0 && game_.running && isSeat(seat) && !botActsFor(seat)) {
    scheduler_.arm(TimerId::Idle, seconds * 1000);
  }
}

bool GameHost::userActs(int seat) {
  if (idleSeat_ == seat) return false;
  if (seat == game_.seatToMove) watchIdleUser();
  return true;
}

void GameHost::idleTimer() {
  scheduler_.stop(TimerId::Idle);
  const int seat = game_.seatToMove;
  if (!game_.running || !isSeat(seat) || botActsFor(seat) || game_.phase == TurnPhase::Between) {
    return;
  }
  // From here to the end of the turn the bot plays the seat as it would an empty one.
  idleSeat_ = seat;
  armBotTimer(game_.phase == TurnPhase::Roll ? botDelay() : kFirstBotMoveMs);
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
