// Any script of events on the game host's rules core, one event a line:
//   +            a connection arrives and is accepted into a slot
//   N:message    slot N (1 to 10) sends the message
//   -N           slot N's peer hangs up
//   xN           slot N's connection reports "Socket Closed"
//   t, tN        the next due timer fires, once or N times (up to 1000)
//   rN           the dice come from seed N from now on
// A first line "dedicated" makes a host without a hosting window; other lines are ignored.
// After every event the host's records must hold together and no game may stall, and whatever
// it sends must go to a connection it has and be a notice the window can read.

#include "host/game_host.h"
#include "host/virtual_clock.h"
#include "net/protocol_notices.h"
#include "script_lines.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using host::GameHost;
using host::TimerId;
using protocol::NoticeFields;

void require(bool holds) {
  if (!holds) __builtin_trap();
}

// Every notice the host sends that the window reads field by field, read as the window does:
// a conversion error or a field out of range here is a notice the window would drop.
struct NoticeReader {
  std::string_view command;
  void (*read)(std::string_view rest);
};
const std::array<NoticeReader, 14> kNoticeReaders{{
    {"CMD_startgame", [](std::string_view rest) { protocol::readStartGame(rest); }},
    {"CMD_locations", [](std::string_view rest) { protocol::readLocations(rest); }},
    {"CMD_hisdice", [](std::string_view rest) { protocol::readHisDice(rest); }},
    {"CMD_gotpenalty", [](std::string_view rest) { protocol::readGotPenalty(rest); }},
    {"CMD_movehim", [](std::string_view rest) { protocol::readMoveHim(rest); }},
    {"CMD_nextplayer",
     [](std::string_view rest) {
       NoticeFields fields(rest);
       fields.seat();
       fields.phase();
     }},
    {"CMD_sendback",
     [](std::string_view rest) {
       NoticeFields fields(rest);
       fields.seat();
       fields.seat();
       fields.pawn();
       fields.number();
     }},
    {"CMD_gotpenalty1",
     [](std::string_view rest) {
       NoticeFields fields(rest);
       fields.seat();
       fields.pawnOrNone();
       fields.number();
     }},
    {"CMD_warning",
     [](std::string_view rest) {
       NoticeFields fields(rest);
       fields.seat();
       fields.pawn();
     }},
    {"CMD_removepegs", [](std::string_view rest) { NoticeFields(rest).numberIn(3, 4); }},
    {"CMD_winner", [](std::string_view rest) { NoticeFields(rest).numberIn(1, 6); }},
    {"CMD_rollagain", [](std::string_view rest) { NoticeFields(rest).seat(); }},
    {"CMD_nomoves", [](std::string_view rest) { NoticeFields(rest).seat(); }},
    {"CMD_passing", [](std::string_view rest) { NoticeFields(rest).seat(); }},
}};

void requireReadable(std::string_view message) {
  const wire::Split split = wire::splitCommand(message);
  require(split.command.starts_with("CMD_"));
  for (const NoticeReader& reader : kNoticeReaders) {
    if (reader.command != split.command) continue;
    try {
      reader.read(split.rest);
    } catch (const wire::ConversionError&) {
      require(false);
    } catch (const protocol::OutOfRange&) {
      require(false);
    }
  }
}

class CheckingOutbox : public host::Outbox {
 public:
  void watch(const GameHost& host) { host_ = &host; }

  void send(int slot, std::string_view message) override {
    requireOpen(slot);
    // A terminator inside would end the message early on the wire.
    require(message.find(wire::kTerminator) == std::string_view::npos);
    requireReadable(message);
    const wire::Split split = wire::splitCommand(message);
    // A late joiner's report names the slot it goes to.
    if (split.command == "CMD_locations") {
      require(protocol::readLocations(split.rest).recipient == slot);
    }
  }
  void close(int slot) override {
    requireOpen(slot);
    if (slot != host::kRefusedSlot) closed_[static_cast<std::size_t>(slot)] = true;
  }
  // A slot the host has let go of may be given to the next connection.
  void reopenFreeSlots() {
    for (int slot = 1; slot <= host::kMaxSlots; ++slot) {
      if (!host_->slot(slot).connected) closed_[static_cast<std::size_t>(slot)] = false;
    }
  }

 private:
  // A slot's connection is open from its arrival until the host closes it. Only the connection
  // refused for want of a slot has none.
  void requireOpen(int slot) const {
    require(slot == host::kRefusedSlot ||
            (slot >= 1 && slot <= host::kMaxSlots && host_->slot(slot).connected &&
             !closed_[static_cast<std::size_t>(slot)]));
  }

  const GameHost* host_ = nullptr;
  std::array<bool, host::kMaxSlots + 1> closed_{};
};

class Harness {
 public:
  explicit Harness(bool dedicated)
      : host_(outbox_, clock_, random_, host::HostOptions{.dedicated = dedicated}),
        dedicated_(dedicated) {
    outbox_.watch(host_);
    clock_.setHandler([this](TimerId timer) {
      if (timer == TimerId::Turn) {
        host_.timer1Timer();
      } else {
        host_.computertimerTimer();
      }
    });
  }

  void run(std::string_view line) {
    if (line == "+") {
      outbox_.reopenFreeSlots();
      host_.Sock1Accept();
    } else if (line.starts_with('t')) {
      const auto times =
          line.size() == 1 ? std::optional<int>(1) : fuzzing::numberIn(line.substr(1), 1, 1000);
      for (int i = 0; times && i < *times && clock_.fireNext(); ++i) check();
    } else if (line.starts_with('r')) {
      if (const auto seed = fuzzing::numberIn(line.substr(1), 0, 1 << 30)) random_.setSeed(*seed);
    } else if (line.starts_with('-')) {
      if (const auto slot = slotIn(line.substr(1))) host_.tempsockDisconnect(*slot);
    } else if (line.starts_with('x')) {
      if (const auto slot = slotIn(line.substr(1))) host_.tempsockInfo(*slot, "Socket Closed");
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
      // The receive queue hands on no more than this of a message.
      const std::string_view message = line.substr(colon + 1).substr(0, wire::kMaxEntryLength);
      if (const auto slot = slotIn(line.substr(0, colon))) host_.socktimerTimer(*slot, message);
    }
    check();
  }

 private:
  static std::optional<int> slotIn(std::string_view text) {
    return fuzzing::numberIn(text, 1, host::kRefusedSlot);
  }

  void check() const {
    require(host_.slotCount() >= 0 && host_.slotCount() <= host::kMaxSlots);
    for (int slot = 1; slot <= host::kMaxSlots; ++slot) {
      const host::SlotRecord& record = host_.slot(slot);
      require(!record.loggedIn || record.connected);
      require(!record.connected || slot <= host_.slotCount());
    }

    const host::GameState& game = host_.game();
    require(game.seatToMove >= 0 && game.seatToMove <= host::kSeatCount);
    for (int die : {game.values.die1, game.values.die2, game.values.doublesExtra[0],
                    game.values.doublesExtra[1]}) {
      require(die >= 0 && die <= protocol::kHighestDie);
    }
    // Each pawn stands in its start area or on its own seat's path, and the count kept per
    // square agrees with the pawns.
    std::array<int, host::kHighestSquare + 1> counted{};
    for (int seat = 1; seat <= host::kSeatCount; ++seat) {
      for (int pawn = 1; pawn <= host::kPawnCount; ++pawn) {
        const int square = game.pawns.position(seat, pawn);
        require(square == host::kStartArea || host::stepsFromEntry(seat, square) >= 0);
        ++counted[static_cast<std::size_t>(square)];
      }
    }
    for (int square = 0; square <= host::kHighestSquare; ++square) {
      require(game.pawns.pawnsOn(square) == counted[static_cast<std::size_t>(square)]);
    }

    // A seat that its bot plays always has a timer coming. The one exception: in a hosting
    // window's game, the hosting user's own seat once that user is gone (the program goes too).
    if (game.running) {
      const int seat = game.seatToMove;
      require(host::isSeat(seat));
      const bool hostGone = seat == 1 && !dedicated_ && !host_.slot(1).connected;
      require(!host_.playedByBot(seat) || hostGone || clock_.isRunning(TimerId::Turn) ||
              clock_.isRunning(TimerId::Computer));
    }
  }

  CheckingOutbox outbox_;
  host::VirtualClock clock_;
  host::RandomGenerator random_{1};
  GameHost host_;
  bool dedicated_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Harness harness(input.starts_with("dedicated\n"));
  fuzzing::forEachLine(data, size, [&](std::string_view line) { harness.run(line); });
  return 0;
}
