/*
 * Builds outgoing messages from a command word and fields, frames them with the terminator, and
 * parses received entries. splitCommand() separates the command word, FieldReader cuts fields from
 * the rest, and toNumber() accepts only strict decimal integers, throwing ConversionError
 * otherwise. The size of each message is computed up front, so its string is allocated once.
 */
#include "net/wire_codec.h"

#include <charconv>

namespace wire {

namespace {

std::string conversionText(std::string_view field) {
  std::string text;
  text.reserve(field.size() + 32);
  text.append(1, '\'').append(field).append("' is not a valid integer value");
  return text;
}

}  // namespace

ConversionError::ConversionError(std::string_view field)
    : std::runtime_error(conversionText(field)) {}

std::string message(std::string_view command, std::initializer_list<Field> fields, Ending ending) {
  // One separator per field plus one for a Closed ending: "MOVE" with fields 12 and "ab" reserves
  // 4 + 2 + 1 + 2 + 2 = 11 bytes for "MOVE+12+ab+".
  std::size_t size = command.size() + fields.size() + 1;
  for (const Field& field : fields) size += field.text().size();
  std::string text;
  text.reserve(size);
  text.append(command);
  for (const Field& field : fields) {
    text += kSeparator;
    text += field.text();
  }
  if (ending == Ending::Closed) text += kSeparator;
  return text;
}

std::string frame(std::string_view message) {
  std::string bytes;
  bytes.reserve(message.size() + 1);
  bytes.append(message);
  bytes += kTerminator;
  return bytes;
}

Split splitCommand(std::string_view entry) {
  const std::size_t plus = entry.find(kSeparator);
  if (plus == std::string_view::npos) return {{}, entry};
  return {entry.substr(0, plus), entry.substr(plus + 1)};
}

int toNumber(std::string_view field) {
  std::string_view digits = field;
  // The digit check before from_chars rejects a leading "+", blanks and an empty field; a lone "-"
  // leaves no digits and throws. from_chars still rejects values beyond int range, such as
  // "2147483648".
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  if (digits.empty()) throw ConversionError(field);
  for (char c : digits) {
    if (c < '0' || c > '9') throw ConversionError(field);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) throw ConversionError(field);
  return value;
}

std::string_view FieldReader::text() {
  const std::size_t plus = rest_.find(kSeparator);
  std::string_view field = rest_.substr(0, plus);
  rest_.remove_prefix(plus == std::string_view::npos ? rest_.size() : plus + 1);
  return field;
}

int FieldReader::number() { return toNumber(text()); }

std::string_view FieldReader::freeText() {
  std::string_view all = rest_;
  rest_ = {};
  return all;
}

}  // namespace wire
