#pragma once
// A game written down: enough to play it again through the rules core and check that it ends
// the same way. The text form has one line per item:
//
//   rellodan-record 1                     format and its version
//   seed N / host window|dedicated / dice D1 D2 / rules ... / level SEAT normal|strong / idle S
//   slot N player NAME | slot N waiting | slot N free        the slots when the game began
//   @MS connect N | request N MESSAGE | hangup N | closed N | logintimeup N | timer
//   turn|computer|idle
//   @MS level SEAT normal|strong | idle S the events, in the order they entered the core
//   > NOTICE                              a notice the event before it sent (only when kept)
//   end finished|unfinished winner W notices N hash H
//
// Texts from the wire are written with every byte outside printable ASCII, and "\", as \xNN, so
// a record is plain ASCII whatever the names and chat held. Nothing in it says where anybody
// connected from.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "host/bot_level.h"
#include "host/game_state.h"
#include "host/host_ports.h"

namespace record {

inline constexpr int kFormatVersion = 1;

// A text that is not a record this program can read, with the line where the fault lies.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class SlotState { Free, Waiting, Player };

struct SlotAtStart {
  SlotState state = SlotState::Free;
  std::string name;  // wire bytes; players only
};

struct Header {
  std::uint32_t seed = 0;  // the dice generator's state when the game began
  bool dedicated = false;
  std::array<int, 2> dice{};  // the faces left from before, which a newcomer is shown
  host::HouseRules rules;
  std::array<host::BotLevel, host::kSeatCount + 1> levels{};  // by seat; [0] unused
  int idleSeconds = 0;                  // the idle time of a user's turn in force; 0 = off
  std::vector<SlotAtStart> startSlots;  // slots 1..n
};

enum class EventKind { Connect, Request, Hangup, Closed, LoginTimeUp, Timer, Level, Idle };

struct Event {
  std::int64_t atMs = 0;  // since the game began
  EventKind kind = EventKind::Request;
  int slot = 0;  // the slot, or the seat of a Level event
  host::TimerId timer = host::TimerId::Turn;
  host::BotLevel level = host::BotLevel::Normal;
  int idleSeconds = 0;               // Idle only: the idle time from here on
  std::string message;               // Request only, wire bytes
  std::vector<std::string> notices;  // what it sent, when the record keeps notices
  int line = 0;                      // where it stood in the text it was read from
};

struct Ending {
  bool finished = false;  // false: the host stopped or a new game began before a winner
  int winner = 0;         // the winner code, 0 for none
  std::int64_t noticeCount = 0;
  std::uint64_t hash = 0;
};

struct GameRecord {
  Header header;
  std::vector<Event> events;
  bool keepsNotices = false;
  Ending ending;
};

std::string formatRecord(const GameRecord& record);
// Throws RecordError for anything that is not a whole, well-formed record.
GameRecord parseRecord(std::string_view text);

}  // namespace record
