#include "net/protocol_fields.h"

namespace protocol {

int NoticeFields::numberIn(int low, int high) {
  const int value = fields_.number();
  if (value < low || value > high) throw OutOfRange{};
  return value;
}

int NoticeFields::position(int seat) {
  const int value = fields_.number();
  // Another seat's column or goal would send the window's walk of the pawn off the board.
  if (!isPositionOf(seat, value)) throw OutOfRange{};
  return value;
}

}  // namespace protocol
