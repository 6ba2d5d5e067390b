#pragma once
// The block compressor over files: set InputFile and OutputFile, then Compress or Decompress.
// Each operation runs to its end without processing events, and throws Lzrw1Error with the text
// to show. Compress replaces the output only once the new file is whole, so a failure (a full
// disk) leaves an existing file as it was; a failed Decompress removes its output.

#include "tally/lzrw1_error.h"

#include <QByteArray>
#include <QString>

class Tlzrw1 {
 public:
  // Only the fast coding is written, whatever the mode says: the other two name a coding
  // ("!HZL") that this program never writes, and reading one is refused as an unknown header.
  enum Mode { Good, Fast, Auto };

  QString InputFile;
  QString OutputFile;
  Mode CompressMode = Fast;

  // Both return the number of bytes written.
  qint64 Compress();
  qint64 Decompress();

  // The same coding in memory; `inputName` stands in the error texts where a file name would.
  static QByteArray compressBytes(const QByteArray& data, const QString& inputName);
  static QByteArray decompressBytes(const QByteArray& file, const QString& inputName);
};
