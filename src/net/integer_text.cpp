/*
 * Parses a 32-bit integer from text: a leading $ (or 0x in either case, when the caller allows it)
 * selects up to eight hexadecimal digits, anything else is read as signed decimal, and any
 * malformed or out-of-range text gives nullopt.
 */
#include "net/integer_text.h"

namespace {

std::optional<std::int32_t> decimal(QStringView text) {
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) text = text.mid(1);
  if (text.isEmpty()) return std::nullopt;
  std::int64_t value = 0;
  for (QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
    // Stopping here keeps long inputs from overflowing; one past INT32_MAX is let through so that
    // -2147483648 can still be negated below.
    if (value > std::int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> hexadecimal(QStringView digits) {
  if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (QChar c : digits) {
    const char16_t lower = c.toLower().unicode();
    std::uint32_t digit = 0;
    if (lower >= u'0' && lower <= u'9') {
      digit = lower - u'0';
    } else if (lower >= u'a' && lower <= u'f') {
      digit = lower - u'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | digit;
  }
  // Eight digits fill all 32 bits, so $FFFFFFFF gives -1.
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::optional<std::int32_t> integerFromText(QStringView text, HexPrefixes prefixes) {
  if (text.startsWith(u'$')) return hexadecimal(text.mid(1));
  if (prefixes == HexPrefixes::DollarOr0x && text.startsWith(u"0x", Qt::CaseInsensitive)) {
    return hexadecimal(text.mid(2));
  }
  return decimal(text);
}
