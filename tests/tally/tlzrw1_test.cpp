/*
 * Tests Tlzrw1 file compression end to end in a temporary folder. Compressing must replace a
 * longer existing file with exactly what compressBytes yields for the same bytes and input path,
 * and decompressing must restore the original bytes. Each failure must throw an Lzrw1Error with a
 * fixed message and leave no output file behind. The fixture's coder helper returns an object with
 * only its input and output paths set, and each test then calls Compress or Decompress on it. A
 * final test uses a small disk to check what happens when writing runs out of space.
 */
#include "tally/tlzrw1.h"

#include "support/small_disk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <random>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros return only from this helper, not from the calling test, so the test goes on
// even after a failed write.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The fixed seed 11 gives the same bytes on every run. Each byte is the low 8 bits of one 32-bit
// draw.
QByteArray randomBytes(int count) {
  std::mt19937 generator(11);
  QByteArray bytes(count, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

// The text of the error an operation throws, or empty when it succeeds.
template <typename Operation>
QString errorOf(Operation operation) {
  // Only Lzrw1Error is caught. Any other exception leaves this function and fails the test.
  try {
    operation();
  } catch (const Lzrw1Error& error) {
    return QString::fromUtf8(error.what());
  }
  return QString();
}

class Tlzrw1Files : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return folder.filePath(name); }
  // Only InputFile and OutputFile are set. Every other field keeps its default, and the first test
  // checks that CompressMode defaults to Fast.
  Tlzrw1 coder(const QString& input, const QString& output) const {
    Tlzrw1 doit;
    doit.InputFile = input;
    doit.OutputFile = output;
    return doit;
  }

  // Deleted with its contents when the fixture is destroyed, so each test starts with an empty
  // folder.
  QTemporaryDir folder;
};

TEST_F(Tlzrw1Files, RoundTripReplacingEarlierFiles) {
  // Both files written next are longer than the new results, so any leftover tail would show if
  // they were not replaced whole.
  const QByteArray table =
      "9\r\n2\r\n0\r\nKim\r\n5\r\n3\r\n2\r\n1\r\n0\r\n2\r\n0\r\n0\r\n0\r\n0\r\n";
  writeFile(path("table.txt"), table);
  writeFile(path("tally.tld"), "an older tally, longer than the new one will be" + table + table);
  writeFile(path("back.txt"), "an older text, longer than the table" + table);

  Tlzrw1 packer = coder(path("table.txt"), path("tally.tld"));
  EXPECT_EQ(packer.CompressMode, Tlzrw1::Fast);
  const qint64 written = packer.Compress();
  // The expected bytes come from compressBytes given the same data and the input path as its name.
  EXPECT_EQ(readFile(path("tally.tld")), Tlzrw1::compressBytes(table, path("table.txt")));
  EXPECT_EQ(written, QFileInfo(path("tally.tld")).size());

  // Decompress returns the size of the restored data, here the length of the table.
  EXPECT_EQ(coder(path("tally.tld"), path("back.txt")).Decompress(), table.size());
  EXPECT_EQ(readFile(path("back.txt")), table);
  // Nothing else is left in the folder, scratch files included.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
}

TEST_F(Tlzrw1Files, FailuresSayWhyAndLeaveNoOutputBehind) {
  const QByteArray good = Tlzrw1::compressBytes("Kim", "x");
  writeFile(path("good.tld"), good);
  // Keeps the body of a valid file but changes its first four bytes, which the decoder must reject
  // as a header.
  writeFile(path("wrong.tld"), "!HZL" + good.mid(4));
  // Drops the last byte, so reading runs out before the data is complete.
  writeFile(path("short.tld"), good.left(good.size() - 1));
  writeFile(path("plain.txt"), "Kim");
  const QString missing = path("missing");
  const QString noFolder = path("no folder/out");
  const struct {
    const char* what;
    bool compress;
    QString input;
    QString output;
    QString error;
    bool outputExistedBefore;
  } cases[] = {
      {"no input to compress", true, missing, path("out"),
       "Lzrw1 compression : Failed to obtain the size of : " + missing, false},
      {"no folder for the compressed file", true, path("plain.txt"), noFolder,
       "Lzrw1 (de)compression : Failed to open output file : " + noFolder, false},
      {"no input to decompress", false, missing, path("out"),
       "Lzrw1 (de)compression : Failed to open input file : " + missing, false},
      {"no folder for the decompressed file", false, path("good.tld"), noFolder,
       "Lzrw1 (de)compression : Failed to open output file : " + noFolder, false},
      {"a header of the other mode", false, path("wrong.tld"), path("out"),
       path("wrong.tld") + " : Lzrw1 decompression : this file has no valid header !", true},
      {"a file cut short", false, path("short.tld"), path("out"),
       "Lzrw1 : Error reading from input file : " + path("short.tld"), false},
  };
  for (const auto& c : cases) {
    // Only the wrong-header case writes an earlier output first, and the check below requires that
    // this file is gone after the failure as well.
    if (c.outputExistedBefore) writeFile(c.output, "an earlier output");
    Tlzrw1 doit = coder(c.input, c.output);
    // The ternary runs exactly one of the two calls, and its result is discarded.
    EXPECT_EQ(errorOf([&] { c.compress ? doit.Compress() : doit.Decompress(); }), c.error)
        << c.what;
    EXPECT_FALSE(QFile::exists(c.output)) << c.what;
  }
}

// The operation runs to its end without letting other work in between.
TEST_F(Tlzrw1Files, ProcessesNoEventsMeanwhile) {
  writeFile(path("big.txt"), randomBytes(300000));
  bool timerFired = false;
  // A zero-delay timer can fire only when the event loop runs, so it staying unfired through both
  // calls shows that neither call processed events.
  QTimer::singleShot(0, [&] { timerFired = true; });
  coder(path("big.txt"), path("big.tld")).Compress();
  coder(path("big.tld"), path("big.back")).Decompress();
  EXPECT_FALSE(timerFired);
  // Running the loop now delivers the timer, which proves it was really pending.
  QCoreApplication::processEvents();
  EXPECT_TRUE(timerFired);
}

TEST_F(Tlzrw1Files, FullDiskKeepsTheOldTallyAndLeavesNoPartialFile) {
  SmallDisk disk(64);
  // Skipped, with the reason SmallDisk gives, where no small disk can be made.
  if (!disk.unavailable().isEmpty()) GTEST_SKIP() << disk.unavailable().toStdString();
  const QString tally = disk.filePath("rellodantally.tld");
  // A valid compressed file is written first, so the failed Compress must leave it byte for byte
  // unchanged.
  const QByteArray oldTally = Tlzrw1::compressBytes(randomBytes(20000), "old");
  writeFile(tally, oldTally);
  // Random bytes are stored as they are: 100 kB cannot fit into what is left of 64.
  writeFile(path("table.txt"), randomBytes(100000));

  EXPECT_EQ(errorOf([&] { coder(path("table.txt"), tally).Compress(); }),
            "Lzrw1 : Error writing to output file : " + tally);
  EXPECT_EQ(readFile(tally), oldTally);
  // Hidden files are counted too, so no scratch file may remain next to the old tally.
  EXPECT_EQ(QDir(disk.filePath(".")).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // The input sits in the normal folder and only the output goes to the small disk, so the
  // restored 100000 bytes cannot fit there.
  writeFile(path("big.tld"), Tlzrw1::compressBytes(randomBytes(100000), "big"));
  const QString back = disk.filePath("back.txt");
  EXPECT_EQ(errorOf([&] { coder(path("big.tld"), back).Decompress(); }),
            "Lzrw1 : Error writing to output file : " + back);
  EXPECT_FALSE(QFile::exists(back));
}

}  // namespace
