#include "app/ini_file.h"

#include "net/integer_text.h"
#include "net/wire_text.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <vector>

namespace {

// Text values are read up to this many characters.
constexpr qsizetype kMaxValueLength = 2047;

// One line of the file as it stands on disk, its line ending kept apart.
struct Line {
  QByteArray text;
  QByteArray ending;
};

std::vector<Line> splitLines(const QByteArray& bytes) {
  std::vector<Line> lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    const qsizetype feed = bytes.indexOf('\n', start);
    if (feed < 0) {
      lines.push_back({bytes.mid(start), {}});
      break;
    }
    const qsizetype textEnd = feed > start && bytes.at(feed - 1) == '\r' ? feed - 1 : feed;
    lines.push_back({bytes.mid(start, textEnd - start), bytes.mid(textEnd, feed + 1 - textEnd)});
    start = feed + 1;
  }
  return lines;
}

QByteArray joinLines(const std::vector<Line>& lines) {
  QByteArray bytes;
  for (const Line& line : lines) bytes += line.text + line.ending;
  return bytes;
}

std::optional<QString> sectionName(const Line& line) {
  const QByteArray text = line.text.trimmed();
  if (!text.startsWith('[')) return std::nullopt;
  const qsizetype close = text.indexOf(']');
  const QByteArray name = text.mid(1, close < 0 ? -1 : close - 1);
  return wire::fromWire(std::string_view(name.constData(), name.size())).trimmed();
}

struct Entry {
  QString key;
  QString value;
};

std::optional<Entry> entryOf(const Line& line) {
  const qsizetype equals = line.text.indexOf('=');
  if (equals < 0 || line.text.trimmed().startsWith(';')) return std::nullopt;
  const QByteArray key = line.text.left(equals).trimmed();
  const QByteArray value = line.text.mid(equals + 1).trimmed();
  return Entry{wire::fromWire(std::string_view(key.constData(), key.size())),
               wire::fromWire(std::string_view(value.constData(), value.size()))};
}

// Where a key stands, or would go, in the file's lines.
struct Place {
  std::optional<std::size_t> section;  // the section's header line
  std::size_t lastLineOfSection = 0;   // its header or its last key line
  std::optional<std::size_t> key;      // the key's line
};

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The first section of that name counts, and within it the first line of that key.
Place find(const std::vector<Line>& lines, const QString& section, const QString& key) {
  Place place;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = sectionName(lines[i])) {
      if (place.section) break;
      if (sameName(*name, section)) place.section = place.lastLineOfSection = i;
      continue;
    }
    if (!place.section) continue;
    if (const auto entry = entryOf(lines[i])) {
      place.lastLineOfSection = i;
      if (!place.key && sameName(entry->key, key)) place.key = i;
    }
  }
  return place;
}

QString fullPath(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// The whole file, or nothing if it is absent; a file that exists but cannot be read is an error
// to a writer, which would otherwise replace it with the single new key.
std::optional<QByteArray> readAll(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QByteArray();
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

// A line break inside a value would start a line of its own in the file.
QByteArray singleLine(const QString& text) {
  QString line = text;
  line.replace(u'\r', u' ').replace(u'\n', u' ');
  const std::string bytes = wire::toWire(line);
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

IniWriteError::IniWriteError(const QString& fullPath)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(fullPath).toStdString()) {}

QString IniWriteError::message() const { return QString::fromStdString(what()); }

IniFile::IniFile(QString path) : path_(std::move(path)) {}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
  const auto bytes = readAll(path_);
  if (!bytes) return fallback;
  const std::vector<Line> lines = splitLines(*bytes);
  const Place place = find(lines, section, key);
  if (!place.key) return fallback;
  return entryOf(lines[*place.key])->value.left(kMaxValueLength);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
  const QString text = readString(section, key, QString());
  return integerFromText(text, HexPrefixes::DollarOr0x).value_or(fallback);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
  const auto bytes = readAll(path_);
  if (!bytes) throw IniWriteError(fullPath(path_));
  std::vector<Line> lines = splitLines(*bytes);
  const QByteArray ending =
      lines.empty() || lines.front().ending.isEmpty() ? QByteArray("\n") : lines.front().ending;
  const QByteArray entry = singleLine(key) + '=' + singleLine(value);

  const Place place = find(lines, section, key);
  if (place.key) {
    lines[*place.key].text = entry;
  } else {
    std::size_t at = place.section ? place.lastLineOfSection + 1 : lines.size();
    // The line before the new ones may be the file's last, without a line break.
    if (at > 0 && lines[at - 1].ending.isEmpty()) lines[at - 1].ending = ending;
    if (!place.section)
      lines.insert(lines.begin() + at++, {'[' + singleLine(section) + ']', ending});
    lines.insert(lines.begin() + at, {entry, ending});
  }

  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly)) throw IniWriteError(fullPath(path_));
  const QByteArray result = joinLines(lines);
  if (file.write(result) != result.size() || !file.commit()) throw IniWriteError(fullPath(path_));
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}
