#include "app/ini_document.h"

#include "net/integer_text.h"
#include "net/wire_text.h"

#include <QByteArrayView>

#include <string_view>
#include <utility>

namespace {

// Text values are read up to this many characters.
constexpr qsizetype kMaxValueLength = 2047;

QString textOf(QByteArrayView bytes) {
  return wire::fromWire(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
}

// A line break inside a value would start a line of its own in the file.
QByteArray singleLine(const QString& text) {
  QString line = text;
  line.replace(u'\r', u' ').replace(u'\n', u' ');
  const std::string bytes = wire::toWire(line);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// One line of some bytes: its text without the line ending, and where the next line starts.
struct Line {
  qsizetype start = 0;
  QByteArrayView text;
  qsizetype end = 0;
};

// Calls visit(line) for each line in order, until it returns false. "\r\n" and "\n" end a line;
// the last line may have no ending.
template <typename Visit>
void forEachLine(QByteArrayView bytes, Visit visit) {
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype feed = bytes.indexOf('\n', start);
    qsizetype textEnd = feed < 0 ? bytes.size() : feed;
    if (feed > start && bytes.at(feed - 1) == '\r') --textEnd;
    const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
    if (!visit(Line{start, bytes.sliced(start, textEnd - start), end})) return;
    start = end;
  }
}

std::optional<QString> sectionName(QByteArrayView text) {
  text = text.trimmed();
  if (!text.startsWith('[')) return std::nullopt;
  const qsizetype close = text.indexOf(']');
  return textOf(close < 0 ? text.sliced(1) : text.sliced(1, close - 1)).trimmed();
}

struct Entry {
  QByteArrayView key;
  QByteArrayView value;
};

std::optional<Entry> entryOf(QByteArrayView text) {
  const qsizetype equals = text.indexOf('=');
  if (equals < 0 || text.trimmed().startsWith(';')) return std::nullopt;
  return Entry{text.first(equals).trimmed(), text.sliced(equals + 1).trimmed()};
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Each byte is one character, and names that differ in length never match in any case, so most
// keys are passed over without converting them.
bool sameKey(QByteArrayView bytes, const QString& key) {
  return bytes.size() == key.size() && sameName(textOf(bytes), key);
}

// Where a key stands in a section's bytes, or where it would go.
struct KeyPlace {
  std::optional<Line> line;  // the first line of the key
  qsizetype insertAt = 0;    // after the section's last key line, or after its header
};

KeyPlace findKey(const QByteArray& section, const QString& key) {
  KeyPlace place;
  bool header = true;
  forEachLine(section, [&](const Line& line) {
    if (std::exchange(header, false)) {
      place.insertAt = line.end;
      return true;
    }
    const auto entry = entryOf(line.text);
    if (!entry) return true;
    if (sameKey(entry->key, key)) {
      place.line = line;
      return false;
    }
    place.insertAt = line.end;
    return true;
  });
  return place;
}

}  // namespace

IniDocument::IniDocument(const QByteArray& bytes) {
  const qsizetype feed = bytes.indexOf('\n');
  if (feed > 0 && bytes.at(feed - 1) == '\r') ending_ = "\r\n";

  qsizetype blockStart = 0;
  std::optional<QString> name;
  forEachLine(bytes, [&](const Line& line) {
    auto header = sectionName(line.text);
    if (!header) return true;
    if (line.start > blockStart)
      blocks_.push_back({name, bytes.mid(blockStart, line.start - blockStart)});
    blockStart = line.start;
    name = std::move(header);
    return true;
  });
  if (bytes.size() > blockStart) blocks_.push_back({name, bytes.mid(blockStart)});
}

QByteArray IniDocument::bytes() const {
  qsizetype size = 0;
  for (const Block& block : blocks_) size += block.bytes.size();
  QByteArray result;
  result.reserve(size);
  for (const Block& block : blocks_) result += block.bytes;
  return result;
}

std::optional<std::size_t> IniDocument::sectionIndex(const QString& section) const {
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    if (blocks_[i].name && sameName(*blocks_[i].name, section)) return i;
  }
  return std::nullopt;
}

QString IniDocument::readString(const QString& section, const QString& key,
                                const QString& fallback) const {
  const auto index = sectionIndex(section);
  if (!index) return fallback;
  const KeyPlace place = findKey(blocks_[*index].bytes, key);
  if (!place.line) return fallback;
  return textOf(entryOf(place.line->text)->value).left(kMaxValueLength);
}

int IniDocument::readInteger(const QString& section, const QString& key, int fallback) const {
  const QString text = readString(section, key, QString());
  return integerFromText(text, HexPrefixes::DollarOr0x).value_or(fallback);
}

void IniDocument::writeString(const QString& section, const QString& key, const QString& value) {
  const QByteArray entry = singleLine(key) + '=' + singleLine(value);
  const auto index = sectionIndex(section);
  if (!index) {
    // The file's last line may lack its line break.
    if (!blocks_.empty() && !blocks_.back().bytes.endsWith('\n')) blocks_.back().bytes += ending_;
    const QByteArray header = '[' + singleLine(section) + ']';
    blocks_.push_back({sectionName(header), header + ending_ + entry + ending_});
    return;
  }
  QByteArray& bytes = blocks_[*index].bytes;
  const KeyPlace place = findKey(bytes, key);
  if (place.line) {
    bytes.replace(place.line->start, place.line->text.size(), entry);
    return;
  }
  // Only the file's last line can lack its line break.
  const bool ended = bytes.at(place.insertAt - 1) == '\n';
  bytes.insert(place.insertAt, (ended ? QByteArray() : ending_) + entry + ending_);
}

void IniDocument::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}
