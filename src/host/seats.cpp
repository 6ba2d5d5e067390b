// Connection slots: admission, login, relay, leaving, Just Watch and declining a bot.

#include "host/game_host.h"
#include "host/move_options.h"
#include "host/turn_order.h"
#include "net/protocol_notices.h"
#include "net/wire_codec.h"

namespace host {

using protocol::WatchMode;
using wire::Ending;
using wire::FieldReader;

namespace {

std::string justwatchingNotice(int seat, WatchMode mode) {
  return wire::message("CMD_justwatching", {seat, protocol::code(mode)}, Ending::Open);
}

}  // namespace

int GameHost::Sock1Accept() {
  int slot = 1;
  if (slotCount_ == 0) {
    slotCount_ = 1;
  } else {
    // The lowest free slot is reused; a newcomer can thereby take a free seat mid-game.
    while (slot < slotCount_ && slots_[slot].connected) ++slot;
    if (slots_[slot].connected) {
      if (slot >= kMaxSlots) {
        outbox_.send(kRefusedSlot, wire::message("CMD_full", {}));
        outbox_.close(kRefusedSlot);
        return kRefusedSlot;
      }
      slot = ++slotCount_;
    }
  }
  slots_[slot] = SlotRecord{};
  slots_[slot].connected = true;
  sendTo(slot, wire::message("CMD_sendlogininfo", {slot}, Ending::Open));
  return slot;
}

void GameHost::receivedlogininfo(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const int slot = fields.number();
  const std::string_view version = fields.text();
  const std::string_view name = fields.freeText();
  if (slot != sender) return;
  SlotRecord& record = slots_[slot];
  // A connection logs in once: a second login would rename its user at will, to the hosting
  // user's name for one.
  if (record.loggedIn) return;

  record.userName = std::string(name);
  record.loggedIn = true;
  sendToAll(wire::message("CMD_newplayerinfo", {slot, name}, Ending::Open));
  for (int other = 1; other <= kMaxSlots; ++other) {
    if (other == slot || !slots_[other].connected) continue;
    sendTo(slot,
           wire::message("CMD_existingplayers", {other, slots_[other].userName}, Ending::Open));
  }
  if (version != protocol::kVersionText) {
    if (isUp(1)) sendTo(1, wire::message("CMD_havewrongversion", {name}, Ending::Open));
    sendTo(slot, wire::message("CMD_wrongversion", {}));
  }
  if (game_.running) {
    sendLocations(slot);
    sendTo(slot, wire::message("CMD_morestats", {protocol::onOffField(game_.rules.teamGame)}));
    // The report has no field for seats whose users let their bots play: name them to the
    // newcomer alone, in the notice everybody else already had.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      if (slots_[seat].connected && slots_[seat].botPlays) {
        sendTo(slot, justwatchingNotice(seat, WatchMode::BotPlays));
      }
    }
  }
}

void GameHost::sendLocations(int slot) {
  const GameState& g = game_;
  protocol::Locations report;
  report.recipient = slot;
  report.seatToMove = g.seatToMove;
  report.phase = g.phase;
  report.rules = ruleFlags(g.rules);
  report.seat3InPlay = g.seat3InPlay;
  report.seat4InPlay = g.seat4InPlay;
  report.dice = {g.values.die1, g.values.die2};
  report.bonuses = heldBonuses(g.values);
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      report.positions[seat - 1][pawn - 1] = g.pawns.position(seat, pawn);
    }
  }
  sendTo(slot, protocol::write(report));
}

void GameHost::relay(int sender, std::string_view rest, std::string_view command,
                     std::string_view between) {
  FieldReader fields(rest);
  const int slot = fields.number();
  const std::string_view text = fields.freeText();
  if (slot != sender) return;
  std::string line = slots_[slot].userName;
  line += between;
  line += text;
  sendToAll(wire::message(command, {line}, Ending::Open));
}

void GameHost::chat(int sender, std::string_view rest) {
  relay(sender, rest, "CMD_chat", " chats: ");
}

void GameHost::action(int sender, std::string_view rest) { relay(sender, rest, "CMD_action", " "); }

void GameHost::kickhim(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const int requester = fields.number();
  const int target = fields.number();
  if (requester != sender || sender != 1) return;
  disconnectsock(target);
}

void GameHost::disconnectsock(int slot) {
  if (!isUp(slot)) return;
  outbox_.close(slot);
  cleanUp(slot);
}

void GameHost::tempsockDisconnect(int slot) { disconnectsock(slot); }

void GameHost::loginTimeUp(int slot) {
  if (isUp(slot) && !slots_[slot].loggedIn) disconnectsock(slot);
}

void GameHost::tempsockInfo(int slot, std::string_view text) {
  if (text == kSocketClosed) cleanUp(slot);
}

void GameHost::cleanUp(int slot) {
  if (!isUp(slot)) return;  // already cleaned up when the host itself closed it
  // Nobody was told of a connection that never logged in, so nobody is told that it left.
  if (slots_[slot].loggedIn) {
    const std::string left =
        wire::message("CMD_playerdisconnected", {slot, slots_[slot].userName}, Ending::Open);
    for (int other = 1; other <= kMaxSlots; ++other) {
      if (other != slot && slots_[other].connected) sendTo(other, left);
    }
  }
  slots_[slot] = SlotRecord{};
  // The bot finishes the turn of a user who left in the middle of it. The hosting window's own
  // slot is the exception: when it goes, the whole program goes.
  if (game_.running && slot == game_.seatToMove && (slot != 1 || options_.dedicated)) {
    armBotTimer(botDelay());
  }
}

void GameHost::justwatch(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const int seat = fields.number();
  const int field = fields.number();
  if (!isSeat(seat) || (seat != sender && sender != 1)) return;
  WatchMode mode;
  if (field == protocol::code(WatchMode::UserPlays)) {
    mode = WatchMode::UserPlays;
    slots_[seat].botPlays = false;
  } else if (field == protocol::code(WatchMode::BotPlays) && game_.running) {
    mode = WatchMode::BotPlays;
    slots_[seat].botPlays = true;
  } else {
    return;
  }
  sendToAll(justwatchingNotice(seat, mode));
  if (mode == WatchMode::BotPlays && seat == game_.seatToMove) {
    armBotTimer(botDelay());
  }
}

void GameHost::bottakeover(int sender, std::string_view rest) {
  FieldReader fields(rest);
  const int requester = fields.number();
  const int seat = fields.number();
  if (requester != sender || sender != 1) return;
  if (game_.rules.teamGame || (seat != 3 && seat != 4)) return;
  // Meant for a departed seat; a user who has taken it meanwhile keeps it.
  if (slots_[seat].connected) return;

  const int other = seat == 3 ? 4 : 3;
  const bool otherWasInPlay = seatPlays(game_, other);
  game_.declined[seat] = true;
  setturns(game_, slots_[3].connected, slots_[4].connected);
  removepegs(seat);
  // A seat the new table leaves out must not keep pawns on the track, where they would block
  // everybody for the rest of the game.
  if (otherWasInPlay && !seatPlays(game_, other)) removepegs(other);
  // Taken out on its own turn, the seat plays no further, or its bot would bring pawns back.
  if (game_.running && !seatPlays(game_, game_.seatToMove)) endTurnOfRemovedSeat();
}

void GameHost::removepegs(int seat) {
  SeatState& state = game_.seats[seat];
  state.progress = 0;
  state.passed = false;
  state.blockmate = {};
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) game_.pawns.place(seat, pawn, kStartArea);
  sendToAll(wire::message("CMD_removepegs", {seat}));
}

}  // namespace host
