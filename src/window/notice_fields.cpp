/*
 * Reads notice numbers with range checks, throwing OutOfRange for a value outside the range.
 */
#include "window/notice_fields.h"

#include "window/board_geometry.h"

namespace play {

int NoticeFields::numberIn(int low, int high) {
  const int value = fields_.number();
  if (value < low || value > high) throw OutOfRange{};
  return value;
}

int NoticeFields::position(int seat) {
  const int value = fields_.number();
  // A valid position runs from 0 to the last column square, or equals exactly the seat's goal
  // value.
  if (value < 0 || (value > geometry::kLastColumnSquare && value != geometry::goalValue(seat))) {
    throw OutOfRange{};
  }
  return value;
}

}  // namespace play
