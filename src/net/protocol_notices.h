#pragma once
// The notices whose fields make up one record (house rules, dice, bonuses, a board): each has a
// struct, the writer the host sends it with and the reader the window takes it apart with. The
// shorter notices (a seat, a pawn, a progress) are read field by field where they are handled.
//
// A reader takes the fields after the command word and checks each one as NoticeFields does, in
// wire order: the first bad field decides between ConversionError and OutOfRange. It reads the
// whole notice before the caller acts on any of it. Wire texts (a name, the block limit) stay
// wire bytes here.

#include "net/protocol_fields.h"

#include <array>
#include <string>
#include <string_view>

namespace protocol {

// Doubles Penalty, Passing, Blocking and Pouncing, in their wire order.
struct RuleFlags {
  bool doublesPenalty = false;
  bool passing = false;
  bool blocking = false;
  bool pouncing = false;
  bool operator==(const RuleFlags&) const = default;
};

// What the seat to move may still spend besides its dice; 0 = not held.
struct Bonuses {
  std::array<int, 3> capture{};
  std::array<int, 3> home{};
  std::array<int, 2> doublesExtra{};
  bool operator==(const Bonuses&) const = default;
};

// "CMD_startgame" to all: a game begins.
struct StartGame {
  std::string starter;
  RuleFlags rules;
  bool seat3InPlay = true;
  bool seat4InPlay = true;
  bool teamGame = false;
  std::string blockLimit = "0";  // as it travels: "0" for none, else 2 to 10
  bool operator==(const StartGame&) const = default;
};

// "CMD_locations" to a late joiner: the running game whole.
struct Locations {
  int recipient = 0;  // the slot it is meant for
  int seatToMove = 0;
  TurnPhase phase = TurnPhase::Between;
  RuleFlags rules;
  bool seat3InPlay = true;
  bool seat4InPlay = true;
  std::array<int, 2> dice{};  // 0 = used
  Bonuses bonuses;
  std::array<std::array<int, kPawnCount>, kSeatCount> positions{};  // [seat - 1][pawn - 1]
  bool operator==(const Locations&) const = default;
};

// "CMD_hisdice" to all: the seat to move has rolled.
struct HisDice {
  int seat = 0;
  TurnPhase phase = TurnPhase::Move;
  std::array<int, 2> dice{};
  std::array<int, 2> doublesExtra{};  // the dice again after doubles, else 0
  bool mayPass = false;
  bool operator==(const HisDice&) const = default;
};

// "CMD_gotpenalty" to all: a third doubles under Doubles Penalty.
struct GotPenalty {
  int seat = 0;
  int pawn = 0;  // sent back to its start area; 0 = none
  int progress = 0;
  std::array<int, 2> dice{};
  bool operator==(const GotPenalty&) const = default;
};

// "CMD_movehim" to all: a pawn moved.
struct MoveHim {
  int seat = 0;
  int option = 0;
  int pawn = 0;
  int position = 0;
  int progress = 0;
  Bonuses bonuses;
  bool moreMoves = false;  // true only in the copy for the mover's own slot
  bool operator==(const MoveHim&) const = default;
};

// Whole messages, without the terminator.
std::string write(const StartGame& notice);
std::string write(const Locations& notice);
std::string write(const HisDice& notice);
std::string write(const GotPenalty& notice);
std::string write(const MoveHim& notice);

// `rest` is what follows the command word. Throw wire::ConversionError or OutOfRange.
StartGame readStartGame(std::string_view rest);
Locations readLocations(std::string_view rest);
HisDice readHisDice(std::string_view rest);
GotPenalty readGotPenalty(std::string_view rest);
MoveHim readMoveHim(std::string_view rest);

}  // namespace protocol
