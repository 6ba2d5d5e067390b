#include "host/server/record_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// Enough for every game of a second; past it the folder is not one we can use.
constexpr int kMostFilesPerSecond = 1000;

QString failure(const QString& folder, const QString& why) {
  return QStringLiteral("Game records stopped: could not write in %1 (%2).")
      .arg(QDir::toNativeSeparators(folder), why);
}

}  // namespace

RecordFileResult writeRecordFile(const QString& folder, const record::GameRecord& record,
                                 const QDateTime& when) {
  QDir dir(folder);
  if (!dir.mkpath(QStringLiteral("."))) return {{}, failure(folder, QStringLiteral("no folder"))};
  const QString stem =
      QStringLiteral("game-%1-").arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss")));
  // The name is taken with an empty file first, so that no other writer can have it too; the
  // whole record then replaces that file at once.
  QString path;
  for (int counter = 1; counter <= kMostFilesPerSecond && path.isEmpty(); ++counter) {
    const QString candidate =
        dir.filePath(stem + QString::number(counter) + QStringLiteral(".txt"));
    QFile claim(candidate);
    if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      path = candidate;
    } else if (!claim.exists()) {
      return {{}, failure(folder, claim.errorString())};
    }
  }
  if (path.isEmpty()) return {{}, failure(folder, QStringLiteral("no free file name"))};

  const std::string text = record::formatRecord(record);
  QSaveFile file(path);
  const auto size = static_cast<qint64>(text.size());
  if (file.open(QIODevice::WriteOnly) && file.write(text.data(), size) == size && file.commit()) {
    return {path, {}};
  }
  const QString why = file.errorString();
  QFile::remove(path);
  return {{}, failure(folder, why)};
}
