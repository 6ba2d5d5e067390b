// Any bytes as what a connection reads, and as text a user types:
// - framing them whole or in any chunks gives the same messages and the same unfinished tail,
//   and the messages framed again give back the bytes; a message framed alone comes back alone;
// - a message splits into its command word and fields that join back into it, and a field is a
//   number exactly when it is an optional "-" and digits within int range;
// - a game notice that reads is written back by the host's writer into one that reads the same;
// - every byte survives Windows-1252 into text and back, text survives the way out and back but
//   for what 1252 cannot hold, and user text made safe carries no terminator or line break;
// - a field read as a settings integer reads exactly as its decimal or hexadecimal form says.

#include "net/integer_text.h"
#include "net/protocol_notices.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

struct Framed {
  std::vector<std::string> messages;
  std::size_t pending = 0;
  bool operator==(const Framed&) const = default;
};

// Feeds the bytes in chunks of the given sizes, the last chunk taking what is left.
template <typename ChunkSize>
Framed frameInChunks(std::string_view bytes, ChunkSize&& chunkSize) {
  wire::Framer framer;
  Framed framed;
  for (std::size_t at = 0; at < bytes.size();) {
    const std::size_t size = std::min<std::size_t>(chunkSize(at), bytes.size() - at);
    framer.feed(bytes.substr(at, size),
                [&](std::string_view message) { framed.messages.emplace_back(message); });
    at += size;
  }
  framed.pending = framer.pendingSize();
  return framed;
}

void checkFraming(std::string_view bytes) {
  const Framed whole = frameInChunks(bytes, [&](std::size_t) { return bytes.size(); });
  // Chunk sizes from 1 to 23 bytes, chosen by the bytes themselves.
  const Framed chunked = frameInChunks(bytes, [&](std::size_t at) {
    return 1 + (static_cast<unsigned char>(bytes[at]) * 7 + at) % 23;
  });
  require(whole == chunked);

  std::string again;
  for (const std::string& message : whole.messages) {
    require(message.find(wire::kTerminator) == std::string::npos);
    again += wire::frame(message);
    const Framed alone = frameInChunks(wire::frame(message), [](std::size_t) { return 1; });
    require(alone == Framed{{message}, 0});
  }
  require(bytes.substr(0, again.size()) == again && bytes.size() - again.size() == whole.pending);
}

// The strict number rule, stated independently: "-" at most once in front, then digits.
std::optional<int> expectedNumber(std::string_view field) {
  const std::string_view digits = field.starts_with('-') ? field.substr(1) : field;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  long long value = 0;
  if (std::from_chars(field.data(), field.data() + field.size(), value).ec != std::errc() ||
      value < INT32_MIN || value > INT32_MAX) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

void checkNumber(std::string_view field) {
  std::optional<int> read;
  try {
    read = wire::toNumber(field);
  } catch (const wire::ConversionError&) {
  }
  require(read == expectedNumber(field));
}

// The bytes two by two as UTF-16, lone surrogates and all.
QString utf16(std::string_view bytes) {
  QString text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto low = static_cast<unsigned char>(bytes[i]);
    const auto high = static_cast<unsigned char>(bytes[i + 1]);
    text += QChar(static_cast<char16_t>(low | high << 8));
  }
  return text;
}

// Settings integers, stated independently: decimal with one optional sign within 32 bits, or
// one to eight hexadecimal digits after "$" (or "0x" where allowed) taken as the raw 32 bits.
std::optional<std::int32_t> expectedInteger(const QString& text, HexPrefixes prefixes) {
  const auto ascii = [](const QString& part,
                        std::string_view allowed) -> std::optional<std::string> {
    std::string out;
    for (QChar c : part) {
      if (c.unicode() > 0x7F ||
          allowed.find(static_cast<char>(c.unicode())) == std::string_view::npos) {
        return std::nullopt;
      }
      out += static_cast<char>(c.unicode());
    }
    return out;
  };
  const auto hex = [&](const QString& digits) -> std::optional<std::int32_t> {
    const auto plain = ascii(digits, "0123456789abcdefABCDEF");
    if (!plain || plain->empty() || plain->size() > 8) return std::nullopt;
    std::uint32_t value = 0;
    std::from_chars(plain->data(), plain->data() + plain->size(), value, 16);
    return static_cast<std::int32_t>(value);
  };
  if (text.startsWith(u'$')) return hex(text.mid(1));
  if (prefixes == HexPrefixes::DollarOr0x && text.startsWith(u"0x", Qt::CaseInsensitive)) {
    return hex(text.mid(2));
  }
  const bool signed_ = text.startsWith(u'-') || text.startsWith(u'+');
  const auto digits = ascii(signed_ ? text.mid(1) : text, "0123456789");
  if (!digits || digits->empty()) return std::nullopt;
  std::int64_t value = 0;
  if (std::from_chars(digits->data(), digits->data() + digits->size(), value).ec != std::errc()) {
    return std::nullopt;
  }
  if (text.startsWith(u'-')) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

void checkIntegers(std::string_view field) {
  for (const QString& text : {wire::fromWire(field), utf16(field)}) {
    for (HexPrefixes prefixes : {HexPrefixes::Dollar, HexPrefixes::DollarOr0x}) {
      require(integerFromText(text, prefixes) == expectedInteger(text, prefixes));
    }
  }
}

void checkFields(std::string_view message) {
  const wire::Split split = wire::splitCommand(message);
  if (message.find(wire::kSeparator) == std::string_view::npos) {
    require(split.command.empty() && split.rest == message);
    return;
  }
  require(split.command.find(wire::kSeparator) == std::string_view::npos);
  require(std::string(split.command) + wire::kSeparator + std::string(split.rest) == message);

  wire::FieldReader fields(split.rest);
  std::string joined;
  bool first = true;
  while (!fields.atEnd()) {
    const std::string_view field = fields.text();
    require(field.find(wire::kSeparator) == std::string_view::npos);
    checkNumber(field);
    checkIntegers(field);
    if (!first) joined += wire::kSeparator;
    joined += field;
    first = false;
  }
  // A closing "+" after the last field leaves no field of its own.
  require(joined == split.rest || joined + wire::kSeparator == split.rest);

  wire::FieldReader afterFirst(split.rest);
  const std::string_view firstField = afterFirst.text();
  const std::string_view rest = afterFirst.freeText();
  require(afterFirst.atEnd());
  require(rest == split.rest.substr(std::min(split.rest.size(), firstField.size() + 1)));
}

// Reads the notice; when it reads, the host's writer must give a notice that reads the same.
template <typename Read>
void checkNoticeRoundTrip(std::string_view rest, std::string_view command, Read&& read) {
  std::optional<decltype(read(rest))> notice;
  try {
    notice = read(rest);
  } catch (const wire::ConversionError&) {
    return;
  } catch (const protocol::OutOfRange&) {
    return;
  }
  const std::string written = protocol::write(*notice);
  const wire::Split again = wire::splitCommand(written);
  require(again.command == command && read(again.rest) == *notice);
}

void checkNotice(std::string_view message) {
  const wire::Split split = wire::splitCommand(message);
  if (split.command == "CMD_startgame") {
    checkNoticeRoundTrip(split.rest, split.command, protocol::readStartGame);
  } else if (split.command == "CMD_locations") {
    checkNoticeRoundTrip(split.rest, split.command, protocol::readLocations);
  } else if (split.command == "CMD_hisdice") {
    checkNoticeRoundTrip(split.rest, split.command, protocol::readHisDice);
  } else if (split.command == "CMD_gotpenalty") {
    checkNoticeRoundTrip(split.rest, split.command, protocol::readGotPenalty);
  } else if (split.command == "CMD_movehim") {
    checkNoticeRoundTrip(split.rest, split.command, protocol::readMoveHim);
  }
}

void checkText(std::string_view bytes) {
  const QString fromBytes = wire::fromWire(bytes);
  require(static_cast<std::size_t>(fromBytes.size()) == bytes.size());
  require(wire::toWire(fromBytes) == bytes);

  // The characters Windows-1252 holds are those its 256 bytes decode to.
  static const std::vector<bool> kHeld = [] {
    std::string all;
    for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
    std::vector<bool> held(0x10000);
    for (QChar c : wire::fromWire(all)) held[c.unicode()] = true;
    return held;
  }();
  const QString text = utf16(bytes);
  QString expected;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      expected += u'?';
      ++i;
    } else {
      expected += kHeld[text[i].unicode()] ? text[i] : QChar(u'?');
    }
  }
  require(wire::fromWire(wire::toWire(text)) == expected);

  const QString safe = wire::safeText(text);
  require(safe.size() == text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool breaks = text[i] == u'\r' || text[i] == u'\n' || text[i] == u'\u00FF';
    require(safe[i] == (breaks ? QChar(u' ') : text[i]));
  }
  const std::string safeBytes = wire::toWire(safe);
  require(safeBytes.find_first_of(std::string_view("\r\n\xFF", 3)) == std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkFraming(bytes);
  wire::Framer framer;
  framer.feed(bytes, [](std::string_view message) {
    checkFields(message);
    checkNotice(message);
  });
  checkText(bytes);
  return 0;
}
