/*
 * Reads and writes the tally table as compressed table text. load decodes through Tlzrw1 and
 * readTallyText and records a failure in damaged_. save encodes through tallyText and
 * compressBytes, then uses that flag to move an unreadable old file aside before committing the
 * new one.
 */
#include "tally/tally_file.h"

#include "places/program_places.h"
#include "tally/tally_text.h"
#include "tally/tlzrw1.h"

#include <QFile>
#include <QSaveFile>

QString tallyFilePath() { return places::dataFile(QStringLiteral("rellodantally.tld")); }

TallyFile::Loaded TallyFile::load() {
  Loaded loaded;
  QFile file(path_);
  // A missing file is not an error: the fresh table comes back with an empty error, and damaged_
  // keeps its value.
  if (!file.exists()) return loaded;
  const std::string name = path_.toStdString();
  try {
    if (!file.open(QIODevice::ReadOnly)) throw Lzrw1Error(lzrw1::text::openInput(name));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
      throw Lzrw1Error(lzrw1::text::readingDecompress(name));
    }
    loaded.table = readTallyText(Tlzrw1::decompressBytes(bytes, path_));
    // The file carries the previous run's session counters, so they are zeroed here.
    loaded.table.startRun();
  } catch (const Lzrw1Error& error) {
    loaded.error = QString::fromUtf8(error.what());
  } catch (const TallyTextError& error) {
    loaded.error = path_ + QStringLiteral(" : the tally table cannot be read : ") +
                   QString::fromUtf8(error.what());
  }
  damaged_ = !loaded.error.isEmpty();
  return loaded;
}

bool TallyFile::save(const TallyTable& table) {
  QByteArray bytes;
  try {
    bytes = Tlzrw1::compressBytes(tallyText(table), path_);
  } catch (const Lzrw1Error&) {
    return false;
  }
  QSaveFile file(path_);
  // Returning before commit lets QSaveFile discard its temporary, so the old file stays as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
  // The rename must come before commit, or commit would replace the unreadable file. remove clears
  // an older ".damaged" copy because QFile::rename does not overwrite an existing name.
  if (damaged_ && QFile::exists(path_)) {
    // Out of the way of the new file, not lost: the user may want it mended.
    QFile::remove(damagedPath());
    if (!QFile::rename(path_, damagedPath())) return false;
  }
  damaged_ = false;
  return file.commit();
}
