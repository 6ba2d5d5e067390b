#include "net/wire_text.h"

#include <array>

namespace wire {
namespace {

// U+00FF is the character that Windows-1252 writes as the byte 0xFF.
constexpr char16_t kTerminatorCharacter = u'\u00FF';

// Windows-1252 bytes 0x80 to 0x9F; the five unassigned bytes map to the C1 control of the same
// value, as the platform's own conversion does.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char toByte(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return static_cast<char>(unit);
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == unit) return static_cast<char>(0x80 + i);
  }
  return '?';
}

}  // namespace

std::string toWire(const QString& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // A surrogate pair is one character that 1252 cannot hold: one "?".
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    bytes += toByte(c.unicode());
  }
  return bytes;
}

QString fromWire(std::string_view bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    text += QChar(value >= 0x80 && value < 0xA0 ? kHighControls[value - 0x80] : char16_t(value));
  }
  return text;
}

QString safeText(const QString& text) {
  QString safe = text;
  for (QChar& c : safe) {
    if (c == kTerminatorCharacter || c == u'\r' || c == u'\n') c = u' ';
  }
  return safe;
}

}  // namespace wire
