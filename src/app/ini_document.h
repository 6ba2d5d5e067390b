#pragma once
// An INI file held in memory: read once, changed key by key, written back whole. Other programs
// share the file, so every byte that no change touches stays exactly as it was: their sections,
// comments, blank lines, line endings and the keys of ours that this copy does not know.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(const QByteArray& bytes);

  // The document as a file: the bytes it was made from, with the changes made since.
  QByteArray bytes() const;

  // Sections and keys match in any letter case; the first section of a name counts, and within it
  // the first line of a key. A missing section or key gives fallback; a key present with an empty
  // value gives the empty text.
  QString readString(const QString& section, const QString& key, const QString& fallback) const;
  // Decimal, or hexadecimal after "$" or "0x"; anything else gives fallback.
  int readInteger(const QString& section, const QString& key, int fallback) const;

  // Replaces the key's line; a new key goes after the last key of its section, a new section at
  // the end of the document.
  void writeString(const QString& section, const QString& key, const QString& value);
  void writeInteger(const QString& section, const QString& key, int value);

 private:
  // A section from its header line up to the next header, or the lines before the first header.
  struct Block {
    std::optional<QString> name;  // none for the lines before the first header
    QByteArray bytes;
  };

  // The first section of that name.
  std::optional<std::size_t> sectionIndex(const QString& section) const;

  std::vector<Block> blocks_;
  // The line ending of new lines: the one the file's first line has.
  QByteArray ending_ = "\n";
};
