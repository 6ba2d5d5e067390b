#include "net/protocol_fields.h"

namespace protocol {

int NoticeFields::numberIn(int low, int high) {
  const int value = fields_.number();
  if (value < low || value > high) throw OutOfRange{};
  return value;
}

int NoticeFields::position(int seat) {
  const int value = fields_.number();
  if (value < kStartArea || (value > kLastColumnSquare && value != goalSquare(seat))) {
    throw OutOfRange{};
  }
  return value;
}

}  // namespace protocol
