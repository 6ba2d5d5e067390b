/*
 * Connects Qt types to the std byte functions of lzrw1. compressBytes and decompressBytes view a
 * QByteArray as bytes and copy the result back. Compress and Decompress wrap them with file
 * handling, reading the input whole through readWhole before coding it. Running out of memory
 * while reading or copying back becomes a Lzrw1Error with kNoMemory.
 */
#include "tally/tlzrw1.h"

#include "tally/lzrw1_container.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdint>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace {

// A view over the array's own bytes, not a copy; it is valid only while the array lives unchanged.
std::span<const std::uint8_t> bytesOf(const QByteArray& array) {
  return {reinterpret_cast<const std::uint8_t*>(array.constData()),
          static_cast<std::size_t>(array.size())};
}

QByteArray toByteArray(const std::vector<std::uint8_t>& bytes) {
  try {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
  } catch (const std::bad_alloc&) {
    throw Lzrw1Error(lzrw1::text::kNoMemory);
  }
}

// The whole of an open file, or nothing when fewer bytes arrive than its size promises.
std::optional<QByteArray> readWhole(QFile& file) {
  try {
    const qint64 size = file.size();
    QByteArray bytes = file.readAll();
    // For a 1000-byte file that yields only 998 bytes, the result is nullopt, and the caller
    // reports a read error.
    if (file.error() != QFileDevice::NoError || bytes.size() != size) return std::nullopt;
    return bytes;
  } catch (const std::bad_alloc&) {
    throw Lzrw1Error(lzrw1::text::kNoMemory);
  }
}

}  // namespace

qint64 Tlzrw1::Compress() {
  const std::string inputName = InputFile.toStdString();
  const std::string outputName = OutputFile.toStdString();
  // Checked before opening, so a folder or a missing path gets the size text rather than the open
  // text.
  if (!QFileInfo(InputFile).isFile()) throw Lzrw1Error(lzrw1::text::noSize(inputName));
  QFile input(InputFile);
  if (!input.open(QIODevice::ReadOnly)) throw Lzrw1Error(lzrw1::text::openInput(inputName));
  // Written beside the output and put in its place by commit(); dropped unless committed.
  QSaveFile output(OutputFile);
  // The output is opened before any reading, so a folder that cannot be written fails before the
  // input is read.
  if (!output.open(QIODevice::WriteOnly)) throw Lzrw1Error(lzrw1::text::openOutput(outputName));

  const std::optional<QByteArray> data = readWhole(input);
  if (!data) throw Lzrw1Error(lzrw1::text::readingCompress(inputName));
  const QByteArray file = compressBytes(*data, InputFile);
  if (output.write(file) != file.size() || !output.commit()) {
    throw Lzrw1Error(lzrw1::text::writing(outputName));
  }
  // The count is the coded size, including the "WRZL" header and the chunk lengths.
  return file.size();
}

qint64 Tlzrw1::Decompress() {
  const std::string inputName = InputFile.toStdString();
  const std::string outputName = OutputFile.toStdString();
  QFile input(InputFile);
  if (!input.open(QIODevice::ReadOnly)) throw Lzrw1Error(lzrw1::text::openInput(inputName));
  QFile output(OutputFile);
  // This QFile writes in place, so the output's earlier content is gone once it opens, whatever
  // happens to the decoding.
  if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    throw Lzrw1Error(lzrw1::text::openOutput(outputName));
  }

  // Only failures after both files are open are caught here, so an output that could not be opened
  // is never removed.
  try {
    const std::optional<QByteArray> file = readWhole(input);
    if (!file) throw Lzrw1Error(lzrw1::text::readingDecompress(inputName));
    const QByteArray data = decompressBytes(*file, InputFile);
    if (output.write(data) != data.size() || !output.flush()) {
      throw Lzrw1Error(lzrw1::text::writing(outputName));
    }
    // close() returns nothing, so the error() check after it is the only way to see a failure
    // during closing.
    output.close();
    if (output.error() != QFileDevice::NoError) throw Lzrw1Error(lzrw1::text::writing(outputName));
    return data.size();
  } catch (const Lzrw1Error&) {
    output.remove();
    throw;
  }
}

QByteArray Tlzrw1::compressBytes(const QByteArray& data, const QString& inputName) {
  return toByteArray(lzrw1::compress(bytesOf(data), inputName.toStdString()));
}

QByteArray Tlzrw1::decompressBytes(const QByteArray& file, const QString& inputName) {
  return toByteArray(lzrw1::decompress(bytesOf(file), inputName.toStdString()));
}
