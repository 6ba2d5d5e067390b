#pragma once
// The settings file shared with the lobby: a plain INI file that other programs write too, so
// everything outside the key being written stays exactly as it was.

#include <QString>

#include <stdexcept>

// A write that could not reach the disk. Its text names the file with its full path.
class IniWriteError : public std::runtime_error {
 public:
  explicit IniWriteError(const QString& fullPath);
  QString message() const;
};

class IniFile {
 public:
  explicit IniFile(QString path);

  QString path() const { return path_; }

  // Sections and keys match in any letter case. A missing file, section or key gives fallback;
  // a key present with an empty value gives the empty text.
  QString readString(const QString& section, const QString& key, const QString& fallback) const;
  // Decimal, or hexadecimal after "$" or "0x"; anything else gives fallback.
  int readInteger(const QString& section, const QString& key, int fallback) const;

  // Each write replaces the file as a whole or leaves it untouched; throws IniWriteError.
  void writeString(const QString& section, const QString& key, const QString& value);
  void writeInteger(const QString& section, const QString& key, int value);

 private:
  QString path_;
};
