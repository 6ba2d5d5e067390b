#pragma once
// Game records on disk: one file per game, named by the local date and time of its writing and
// a counter, never replacing a file that is there already.

#include "host/record/game_record.h"

#include <QDateTime>
#include <QString>

struct RecordFileResult {
  QString path;   // the file written
  QString error;  // or why none was, for the user
};

// Writes the record whole into a new file in the folder, making the folder when missing.
RecordFileResult writeRecordFile(const QString& folder, const record::GameRecord& record,
                                 const QDateTime& when = QDateTime::currentDateTime());
