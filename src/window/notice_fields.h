// Reads the fields of a game notice. A number that does not convert ends the handler with the
// usual conversion error; a number outside the range its field allows (a seat 7, a position no
// square has) stops the notice quietly, so nothing the host sends can index past the board.
#pragma once

#include "net/wire_codec.h"

#include <string_view>

namespace play {

// Thrown when a field's value is outside its range; the notice is dropped from there on.
struct OutOfRange {};

class NoticeFields {
 public:
  explicit NoticeFields(std::string_view rest) : fields_(rest) {}

  std::string_view text() { return fields_.text(); }
  // "1" is on, anything else off.
  bool flag() { return fields_.text() == "1"; }
  int number() { return fields_.number(); }
  int numberIn(int low, int high);
  int seat() { return numberIn(1, 4); }
  int pawn() { return numberIn(1, 4); }
  int dieValue() { return numberIn(0, 6); }
  // A position of a pawn of the seat: its start area, a square, or its own goal.
  int position(int seat);

 private:
  wire::FieldReader fields_;
};

}  // namespace play
