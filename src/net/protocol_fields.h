// Reads the fields of a game notice as the window does. A number that does not convert ends the
// handler with the usual conversion error; a number outside the range its field allows (a seat 7,
// a position no square has) stops the notice quietly, so nothing the host sends can index past
// the board.
#pragma once

#include "net/protocol.h"
#include "net/wire_codec.h"

#include <string_view>

namespace protocol {

// Thrown when a field's value is outside its range; the notice is dropped from there on.
struct OutOfRange {};

class NoticeFields {
 public:
  explicit NoticeFields(std::string_view rest) : fields_(rest) {}

  std::string_view text() { return fields_.text(); }
  int number() { return fields_.number(); }
  int numberIn(int low, int high);
  int seat() { return numberIn(1, kSeatCount); }
  // The seat to move of a report: 0 between games.
  int seatOrNone() { return numberIn(0, kSeatCount); }
  int pawn() { return numberIn(1, kPawnCount); }
  int pawnOrNone() { return numberIn(0, kPawnCount); }
  int option() { return numberIn(1, kOptionCount); }
  // A die face, or 0 for a used die or a value not held.
  int dieValue() { return numberIn(0, kHighestDie); }
  TurnPhase phase() {
    return static_cast<TurnPhase>(numberIn(code(TurnPhase::Between), code(TurnPhase::Move)));
  }
  // A position a pawn of the seat can have (protocol::isPositionOf).
  int position(int seat);
  bool onOff() { return isOn(text()); }

 private:
  wire::FieldReader fields_;
};

}  // namespace protocol
