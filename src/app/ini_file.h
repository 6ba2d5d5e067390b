#pragma once
// The settings file shared with the lobby, read in one pass and written in one atomic pass: the
// file on disk is always either the old one or the new one, never a mix of old and new keys.

#include "app/ini_document.h"

#include <QString>

#include <stdexcept>

// A save that could not reach the disk. Its text names the file with its full path.
class IniWriteError : public std::runtime_error {
 public:
  explicit IniWriteError(const QString& fullPath);
  QString message() const;
};

class IniFile {
 public:
  // Reads the whole file once. A missing file, or one that cannot be read, is an empty document.
  explicit IniFile(QString path);

  QString path() const { return path_; }
  IniDocument& document() { return document_; }
  const IniDocument& document() const { return document_; }

  // Replaces the file with the document as a whole, or leaves it untouched and throws
  // IniWriteError. A file that exists but could not be read is never replaced: the document would
  // hold nothing of the other programs' sections.
  void save() const;

 private:
  QString path_;
  bool readable_ = true;
  IniDocument document_;
};
