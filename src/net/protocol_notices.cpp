/*
 * Turns the five record notices into messages and back. Each write() passes a struct's fields to
 * wire::message in wire order, and the matching read function walks NoticeFields over that same
 * order. Wherever a value will index the board or a table, the read uses a range-checked reader;
 * elsewhere it uses a plain number or text. readRuleFlags and readBonuses serve several readers,
 * while the writers spell those blocks out inline, so a change to either block's order has to be
 * made on both sides.
 */
#include "net/protocol_notices.h"

#include "net/wire_codec.h"

namespace protocol {

namespace {

// The order of these four reads is the order in which the writers emit the flags.
RuleFlags readRuleFlags(NoticeFields& fields) {
  RuleFlags rules;
  rules.doublesPenalty = fields.onOff();
  rules.passing = fields.onOff();
  rules.blocking = fields.onOff();
  rules.pouncing = fields.onOff();
  return rules;
}

// Capture and home bonuses are not range-checked: the window only shows whether they are held.
Bonuses readBonuses(NoticeFields& fields) {
  Bonuses bonuses;
  // Eight fields: three capture, three home, then two doubles-extra dice, the same run the
  // Locations and MoveHim writers send.
  for (int& value : bonuses.capture) value = fields.number();
  for (int& value : bonuses.home) value = fields.number();
  for (int& value : bonuses.doublesExtra) value = fields.dieValue();
  return bonuses;
}

}  // namespace

// Ten fields go out, but readStartGame stops after blockLimit and never reads the tenth.
std::string write(const StartGame& n) {
  const RuleFlags& r = n.rules;
  // Team Game goes twice; receivers read the first.
  return wire::message("CMD_startgame",
                       {n.starter, onOffField(r.doublesPenalty), onOffField(r.passing),
                        onOffField(r.blocking), onOffField(r.pouncing), inPlayField(n.seat3InPlay),
                        inPlayField(n.seat4InPlay), onOffField(n.teamGame), n.blockLimit,
                        onOffField(n.teamGame)});
}

std::string write(const Locations& n) {
  const RuleFlags& r = n.rules;
  const Bonuses& b = n.bonuses;
  const auto& p = n.positions;
  // 35 fields: recipient, seat to move, phase, four rules, two in-play, two dice, eight bonuses,
  // then sixteen positions seat by seat and pawn by pawn, as the nested loop in readLocations
  // expects.
  return wire::message("CMD_locations", {n.recipient,
                                         n.seatToMove,
                                         code(n.phase),
                                         onOffField(r.doublesPenalty),
                                         onOffField(r.passing),
                                         onOffField(r.blocking),
                                         onOffField(r.pouncing),
                                         inPlayField(n.seat3InPlay),
                                         inPlayField(n.seat4InPlay),
                                         n.dice[0],
                                         n.dice[1],
                                         b.capture[0],
                                         b.capture[1],
                                         b.capture[2],
                                         b.home[0],
                                         b.home[1],
                                         b.home[2],
                                         b.doublesExtra[0],
                                         b.doublesExtra[1],
                                         p[0][0],
                                         p[0][1],
                                         p[0][2],
                                         p[0][3],
                                         p[1][0],
                                         p[1][1],
                                         p[1][2],
                                         p[1][3],
                                         p[2][0],
                                         p[2][1],
                                         p[2][2],
                                         p[2][3],
                                         p[3][0],
                                         p[3][1],
                                         p[3][2],
                                         p[3][3]});
}

std::string write(const HisDice& n) {
  return wire::message("CMD_hisdice",
                       {n.seat, code(n.phase), n.dice[0], n.dice[1], n.doublesExtra[0],
                        n.doublesExtra[1], onOffField(n.mayPass)});
}

std::string write(const GotPenalty& n) {
  return wire::message("CMD_gotpenalty", {n.seat, n.pawn, n.progress, n.dice[0], n.dice[1]});
}

std::string write(const MoveHim& n) {
  const Bonuses& b = n.bonuses;
  return wire::message("CMD_movehim",
                       {n.seat, n.option, n.pawn, n.position, n.progress, b.capture[0],
                        b.capture[1], b.capture[2], b.home[0], b.home[1], b.home[2],
                        b.doublesExtra[0], b.doublesExtra[1], moreMovesField(n.moreMoves)});
}

StartGame readStartGame(std::string_view rest) {
  NoticeFields fields(rest);
  StartGame n;
  n.starter = fields.text();
  n.rules = readRuleFlags(fields);
  // Anything other than exactly "f" leaves the seat in play.
  n.seat3InPlay = isInPlay(fields.text());
  n.seat4InPlay = isInPlay(fields.text());
  n.teamGame = fields.onOff();
  // Kept as wire text with no range check.
  n.blockLimit = fields.text();
  return n;
}

Locations readLocations(std::string_view rest) {
  NoticeFields fields(rest);
  Locations n;
  // The recipient slot is not range-checked, unlike the seat to move.
  n.recipient = fields.number();
  n.seatToMove = fields.seatOrNone();
  // phase() accepts only 0 to 2, so its cast always lands on a named TurnPhase.
  n.phase = fields.phase();
  n.rules = readRuleFlags(fields);
  n.seat3InPlay = isInPlay(fields.text());
  n.seat4InPlay = isInPlay(fields.text());
  for (int& die : n.dice) die = fields.dieValue();
  n.bonuses = readBonuses(fields);
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    // Each position is checked against its own seat. For seat 2, whose column starts at 83, the
    // values 0 to 68, 83 to 89 and 99 pass, while 69 (seat 1's column) throws OutOfRange.
    for (int& position : n.positions[seat - 1]) position = fields.position(seat);
  }
  return n;
}

HisDice readHisDice(std::string_view rest) {
  NoticeFields fields(rest);
  HisDice n;
  n.seat = fields.seat();
  n.phase = fields.phase();
  for (int& die : n.dice) die = fields.dieValue();
  for (int& die : n.doublesExtra) die = fields.dieValue();
  n.mayPass = fields.onOff();
  return n;
}

GotPenalty readGotPenalty(std::string_view rest) {
  NoticeFields fields(rest);
  GotPenalty n;
  n.seat = fields.seat();
  // 0 here means the penalty sent no pawn back.
  n.pawn = fields.pawnOrNone();
  n.progress = fields.number();
  for (int& die : n.dice) die = fields.dieValue();
  return n;
}

MoveHim readMoveHim(std::string_view rest) {
  NoticeFields fields(rest);
  MoveHim n;
  n.seat = fields.seat();
  n.option = fields.option();
  n.pawn = fields.pawn();
  // The seat is read first and is already limited to 1-4, so position() can use it to index the
  // column and goal tables.
  n.position = fields.position(n.seat);
  n.progress = fields.number();
  n.bonuses = readBonuses(fields);
  // Any field starting with t counts as more moves.
  n.moreMoves = hasMoreMoves(fields.text());
  return n;
}

}  // namespace protocol
