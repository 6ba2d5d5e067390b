// Game start, handing the turn on, the Block Limit, passing and winning.

#include "host/block_limit.h"
#include "host/game_host.h"
#include "host/turn_order.h"
#include "net/protocol_notices.h"
#include "net/wire_codec.h"

namespace host {

using wire::FieldReader;

void GameHost::startgameRequest(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const std::string_view starter = fields.text();
  HouseRules rules;
  rules.doublesPenalty = protocol::isOn(fields.text());
  rules.passing = protocol::isOn(fields.text());
  rules.blocking = protocol::isOn(fields.text());
  rules.pouncing = protocol::isOn(fields.text());
  rules.teamGame = protocol::isOn(fields.text());
  rules.blockLimit = fields.number();
  rules.fullGame = protocol::isOn(fields.text());
  if (sender != 1) return;
  startgame(starter, rules);
}

void GameHost::startgame(std::string_view starter, const HouseRules& requested) {
  // A restart must not inherit the old game's pending turn change or bot move.
  scheduler_.stop(TimerId::Turn);
  scheduler_.stop(TimerId::Computer);

  GameState& g = game_;
  g.running = true;
  g.rules = requested;
  // A limit of 1 would take a block away before its owner could ever move it again.
  if (g.rules.blockLimit == 1) g.rules.blockLimit = 2;
  if (!g.rules.blocking || g.rules.blockLimit < 0) g.rules.blockLimit = 0;
  g.declined = {};
  setturns(g, slots_[3].connected, slots_[4].connected);
  announce([&] {
    return protocol::write(protocol::StartGame{std::string(starter), ruleFlags(g.rules),
                                               g.seat3InPlay, g.seat4InPlay, g.rules.teamGame,
                                               std::to_string(g.rules.blockLimit)});
  });

  for (int seat = 1; seat <= kSeatCount; ++seat) {
    slots_[seat].botPlays = false;
    g.seats[seat] = SeatState{};
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) g.pawns.place(seat, pawn, kStartArea);
  }
  // The dice keep their faces until the next roll; everything else to spend is gone.
  g.values.captureBonus = {};
  g.values.homeBonus = {};
  g.values.doublesExtra = {};
  g.capture = {};
  g.doublesFlag = false;

  // The seat after the drawn place begins.
  do {
    g.turnIndex = random_.draw(kSeatCount) + 1;
  } while (g.turnTable[g.turnIndex - 1] == 0);
  findplayer();
}

void GameHost::findplayer() {
  GameState& g = game_;
  if (g.doublesFlag) {
    announce([&] { return wire::message("CMD_rollagain", {g.seatToMove}); });
  } else {
    g.doublesCount = 0;
    idleSeat_ = 0;  // a user whose last turn the bot finished has this one back
    g.seatToMove = advanceTurn(g);
    startBlockLimitTurn(g.seatToMove);
    findBlockmates(g, g.seatToMove);
  }
  g.phase = TurnPhase::Roll;
  events_->turnGiven(g.seatToMove);
  announce([&] {
    return wire::message("CMD_nextplayer", {g.seatToMove, protocol::code(TurnPhase::Roll)});
  });
  if (botActsFor(g.seatToMove)) armBotTimer(botDelay());
  watchIdleUser();
}

void GameHost::startBlockLimitTurn(int seat) {
  const BlockNotices notices = ageBlocks(game_, seat);
  for (int i = 0; i < notices.count; ++i) {
    const BlockNotice& n = notices.list[i];
    if (n.penalty) {
      events_->penalised(seat);
      announce([&] { return wire::message("CMD_gotpenalty1", {seat, n.pawn, n.progress}); });
    } else if (isUp(seat)) {
      sendTo(seat, wire::message("CMD_warning", {seat, n.pawn, n.mate}));
    }
  }
}

void GameHost::timer1Timer() {
  scheduler_.stop(TimerId::Turn);
  findplayer();
}

void GameHost::endTurn() { scheduler_.arm(TimerId::Turn, kTurnDelayMs); }

void GameHost::endTurnOfRemovedSeat() {
  GameState& g = game_;
  // Its bot stops and no extra roll is due; the seat that was to follow it comes next.
  scheduler_.stop(TimerId::Computer);
  g.phase = TurnPhase::Between;
  g.doublesFlag = false;
  turnAfterRemovedSeat(g, g.seatToMove);
  endTurn();
}

void GameHost::playerpass(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const int seat = fields.number();
  if (seat != sender || !userActs(seat)) return;
  passTurn(seat);
}

void GameHost::passTurn(int seat) {
  GameState& g = game_;
  if (!g.running || seat != g.seatToMove || g.phase != TurnPhase::Move || !g.rules.passing) return;
  g.seats[seat].passed = true;
  // Passing gives up the rest of the turn: no move may follow it.
  g.phase = TurnPhase::Between;
  sendToAll(wire::message("CMD_passing", {seat}));
  endTurn();
}

bool GameHost::checkforwin(int seat) {
  const int code = winnerCode(game_, seat);
  if (code == 0) return false;
  events_->won(code);
  announce([&] { return wire::message("CMD_winner", {code}); });
  game_.running = false;
  scheduler_.stop(TimerId::Idle);
  return true;
}

}  // namespace host
