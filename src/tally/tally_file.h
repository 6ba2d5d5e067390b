#pragma once
// The tally file: the table's text, compressed. It is read once, at start-up, and written whole:
// the new file takes the old one's place only once it is complete, so a save that fails (a full
// disk) leaves the old file as it was. A file that could not be read is kept beside, as its name
// followed by ".damaged", when the first save replaces it.

#include "tally/tally_table.h"

#include <QString>

// "rellodantally.tld" in the program's data folder (see places/program_places.h).
QString tallyFilePath();

class TallyFile {
 public:
  explicit TallyFile(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }
  QString damagedPath() const { return path_ + QStringLiteral(".damaged"); }

  struct Loaded {
    TallyTable table;  // a fresh tally when there is no file or it cannot be read
    QString error;     // what the user is told when it cannot be read
  };
  // The counters of this run start at 0.
  Loaded load();
  // False when the file could not be written.
  bool save(const TallyTable& table);

 private:
  QString path_;
  bool damaged_ = false;
};
