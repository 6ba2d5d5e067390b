// Any bytes read as an INI document that writes them back unchanged. Keys set in one section
// read back as set after a new parse, the section's other keys read as before, and every byte
// outside the section stays where it was.

#include "app/ini_document.h"
#include "net/wire_text.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

const QString kSection = QStringLiteral("rellodan");

void check(bool condition) {
  if (!condition) __builtin_trap();
}

QString textOf(const QByteArray& bytes) {
  return wire::fromWire(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// Where the first section of that name starts and ends (at the next header or the end), found by
// a plain scan of the lines, apart from the document's own.
std::optional<std::pair<qsizetype, qsizetype>> sectionSpan(const QByteArray& bytes,
                                                           const QString& name) {
  std::optional<std::pair<qsizetype, qsizetype>> span;
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype feed = bytes.indexOf('\n', start);
    const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
    const QByteArray line = bytes.mid(start, end - start).trimmed();
    if (line.startsWith('[')) {
      if (span) {
        span->second = start;
        return span;
      }
      const qsizetype close = line.indexOf(']');
      const QString header = textOf(close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
      if (header.compare(name, Qt::CaseInsensitive) == 0) span = {start, bytes.size()};
    }
    start = end;
  }
  return span;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const IniDocument original(input);
  check(original.bytes() == input);

  // A value from the input's first bytes, line breaks and all.
  QByteArray valueBytes = input.left(80);
  const QString value = textOf(valueBytes);
  valueBytes.replace('\r', ' ').replace('\n', ' ');
  const QString expected = textOf(valueBytes.trimmed());

  IniDocument changed = original;
  changed.writeInteger(kSection, QStringLiteral("Top"), 1234);
  changed.writeString(kSection, QStringLiteral("Phrase1"), value);
  changed.writeString(kSection, QStringLiteral("Fuzzed"), QStringLiteral("a b"));
  const QByteArray output = changed.bytes();

  const IniDocument reread(output);
  check(reread.bytes() == output);
  check(reread.readInteger(kSection, QStringLiteral("TOP"), 0) == 1234);
  check(reread.readString(kSection, QStringLiteral("phrase1"), QString()) == expected);
  check(reread.readString(kSection, QStringLiteral("Fuzzed"), QString()) == QStringLiteral("a b"));
  for (const QString& key : {QStringLiteral("Left"), QStringLiteral("Textcolor")}) {
    check(reread.readString(kSection, key, QStringLiteral("-")) ==
          original.readString(kSection, key, QStringLiteral("-")));
  }

  if (const auto span = sectionSpan(input, kSection)) {
    check(output.startsWith(input.left(span->first)));
    check(output.endsWith(input.mid(span->second)));
  } else {
    check(output.startsWith(input));
  }
  return 0;
}
