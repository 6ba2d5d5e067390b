// Rolling the dice and carrying out moves for the seat to move, with their notices.

#include "host/board_rules.h"
#include "host/game_host.h"
#include "host/move_options.h"
#include "host/moves.h"
#include "net/protocol_notices.h"
#include "net/wire_codec.h"

namespace host {

using protocol::Refusal;
using wire::FieldReader;

// A request naming a seat other than the sender's slot, or a seat whose user does not act, is
// dropped with no reply.
void GameHost::playerrollRequest(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const int seat = fields.number();
  if (seat != sender || !userActs(seat)) return;
  playerroll(seat);
}

void GameHost::moveitRequest(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const int seat = fields.number();
  const int option = fields.number();
  const int pawn = fields.number();
  if (seat != sender || !userActs(seat)) return;
  moveit(seat, option, pawn);
}

// A refusal goes only to a seat whose connection is up.
void GameHost::refuse(int seat, Refusal refusal) {
  if (isUp(seat)) sendTo(seat, wire::message("CMD_aerror", {seat, protocol::code(refusal)}));
}

void GameHost::playerroll(int seat) {
  GameState& g = game_;
  // A seat other than the one to move is ignored silently; only the seat to move hears a refusal,
  // for being in the wrong phase.
  if (seat != g.seatToMove) return;
  if (g.phase != TurnPhase::Roll) {
    refuse(seat, Refusal::AlreadyRolled);
    return;
  }
  MoveValues& v = g.values;
  // The capture and bonuses of the previous roll are cleared before the new dice are drawn.
  g.capture = {};
  v.captureBonus = {};
  v.homeBonus = {};
  v.die1 = random_.die();
  v.die2 = random_.die();
  events_->diceRolled(seat, v.die1, v.die2);
  // doublesCount counts consecutive doubles by this seat and is reset by any roll that is not
  // doubles.
  g.doublesFlag = v.die1 == v.die2;
  if (g.doublesFlag) {
    v.doublesExtra = {v.die1, v.die2};
    ++g.doublesCount;
  } else {
    v.doublesExtra = {};
    g.doublesCount = 0;
  }
  g.phase = TurnPhase::Move;
  // Passing may be offered only once per seat, while its passed flag is still unset.
  const bool mayPass = g.rules.passing && !g.seats[seat].passed;

  // The penalty comes on the third doubles in a row: for example, 4-4, then 2-2, then 6-6 makes
  // the count 3.
  if (g.rules.doublesPenalty && g.doublesCount > 2) {
    const int pawn = findclosestpawn(g, seat);
    // Pawn 0 means no pawn was found, so nothing is sent back, but the penalty is still announced
    // and the turn ends.
    if (pawn != 0) returnToStart(g, seat, pawn);
    events_->penalised(seat);
    announce([&] {
      return protocol::write(
          protocol::GotPenalty{seat, pawn, g.seats[seat].progress, {v.die1, v.die2}});
    });
    g.doublesFlag = false;
    g.phase = TurnPhase::Between;
    endTurn();
    return;
  }

  announce([&] {
    return protocol::write(
        protocol::HisDice{seat, TurnPhase::Move, {v.die1, v.die2}, v.doublesExtra, mayPass});
  });
  // When no move is legal, everyone is told and the turn ends at once, with no bot timer armed.
  if (!checkformoves(g, seat)) {
    announce([&] { return wire::message("CMD_nomoves", {seat}); });
    endTurn();
  } else if (botActsFor(seat)) {
    armBotTimer(kFirstBotMoveMs);
  }
}

void GameHost::moveit(int seat, int option, int pawn) {
  GameState& g = game_;
  // The capture is cleared before any check, so it is empty even when the move is rejected.
  g.capture = {};
  if (seat != g.seatToMove) return;
  if (g.phase != TurnPhase::Move) {
    refuse(seat, Refusal::NotRolled);
    return;
  }
  const MoveOutcome outcome = executeMove(g, seat, option, pawn);
  if (outcome.refusal) {
    refuse(seat, *outcome.refusal);
    return;
  }

  // Building the move notice is skipped when nobody would receive it.
  if (hasAudience()) {
    const auto movehim = [&](bool moreMoves) {
      return protocol::write(protocol::MoveHim{seat, option, pawn, outcome.landing,
                                               g.seats[seat].progress, heldBonuses(g.values),
                                               moreMoves});
    };
    // Only the mover's own window may be told that it can move again.
    const std::string forMover = movehim(outcome.moreMoves);
    // Without further moves both versions are the same, so one text serves all.
    const std::string forOthers = outcome.moreMoves ? movehim(false) : forMover;
    for (int slot = 1; slot <= kMaxSlots; ++slot) {
      if (slots_[slot].connected) sendTo(slot, slot == seat ? forMover : forOthers);
    }
    // The monitor gets the version for others, which never offers a further move.
    if (monitor_) monitor_(forOthers);
  }

  const CaptureRecord& captured = outcome.captured;
  if (captured.seat != 0) {
    events_->captured(seat, captured.seat);
    announce([&] {
      return wire::message("CMD_sendback",
                           {seat, captured.seat, captured.pawn, g.seats[captured.seat].progress});
    });
  }
  // The turn ends unless the move won the game; with moves left, only a bot-played seat needs its
  // timer armed.
  if (!outcome.moreMoves) {
    if (!checkforwin(seat)) endTurn();
  } else if (botActsFor(seat)) {
    armBotTimer(botDelay());
  }
}

}  // namespace host
