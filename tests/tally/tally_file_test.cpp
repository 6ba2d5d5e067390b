// The tally file on disk: read at start-up, written whole, a damaged one kept aside, and a full
// disk that leaves the old file as it was.
#include "tally/tally_file.h"

#include "support/small_disk.h"
#include "tally/tally_fixture.h"
#include "tally/tally_text.h"
#include "tally/tlzrw1.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Returns a marker text when the file cannot be opened, so a missing file never equals expected
// contents, not even empty ones.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// An ASSERT inside a void helper returns only from the helper; the calling test goes on with the
// failure recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Saved files are compared with this, so the name passed to the coder must not change the bytes it
// writes.
QByteArray packed(const TallyTable& table) {
  return Tlzrw1::compressBytes(tallyText(table), QStringLiteral("table"));
}

class TallyFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // dir is declared first and so built first, and each test gets its own empty folder for the
  // path.
  const QString path = dir.filePath(QStringLiteral("rellodantally.tld"));
};

TEST_F(TallyFileTest, NoFileIsAFreshTally) {
  TallyFile file(path);
  const TallyFile::Loaded loaded = file.load();
  EXPECT_EQ(rowsOf(loaded.table), QStringList{"0 0 0 0 0 0 0 0 0"});
  EXPECT_EQ(loaded.error, "");
}

TEST_F(TallyFileTest, SavesTheCompressedTextAndReadsItBackWithANewRun) {
  const TallyTable table = tally({"0 9 4 0 0 0 0 0 0", "Kim 5 2 2 1 3 1 1 1"});
  EXPECT_TRUE(TallyFile(path).save(table));
  // The listing takes in hidden files too, so a save leaves no second file next to the tally.
  EXPECT_EQ(Tlzrw1::decompressBytes(readFile(path), path), tallyText(table));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{"rellodantally.tld"});

  const TallyFile::Loaded loaded = TallyFile(path).load();
  EXPECT_EQ(loaded.error, "");
  // Loading starts a new run: Kim's saved "3 1 1 1" in the last four columns come back as zeros,
  // while the own row is untouched.
  EXPECT_EQ(rowsOf(loaded.table), (QStringList{"0 9 4 0 0 0 0 0 0", "Kim 5 2 2 1 0 0 0 0"}));
}

TEST_F(TallyFileTest, ADamagedFileIsReportedAndKeptAsideByTheFirstSave) {
  const QByteArray text = tallyText(tally({"0 1 0 0 0 0 0 0 0"}));
  // The last case packs a table that promises 9 columns of 5000 rows around a single cell, so the
  // file decodes but the text inside is refused.
  const struct {
    const char* what;
    QByteArray bytes;
    QString says;
  } cases[] = {
      {"not ours", "PK\x03\x04 a zip file",
       path + " : Lzrw1 decompression : this file has no valid header !"},
      {"cut short", packed(TallyTable()).chopped(3),
       "Lzrw1 : Error reading from input file : " + path},
      {"no table inside", Tlzrw1::compressBytes("9\r\n5000\r\n0\r\n", "x"),
       path + " : the tally table cannot be read : the table promises 9 x 5000 cells but holds 1"},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    writeFile(path, damaged.bytes);
    TallyFile file(path);
    const TallyFile::Loaded loaded = file.load();
    EXPECT_EQ(loaded.error, damaged.says);
    EXPECT_EQ(rowsOf(loaded.table), QStringList{"0 0 0 0 0 0 0 0 0"});
    EXPECT_EQ(readFile(path), damaged.bytes);  // untouched until the tally is saved

    TallyTable played = loaded.table;
    played.addgame(TallyTable::kUserWon, {});
    ASSERT_TRUE(file.save(played));
    // The first save of a table loaded from a damaged file puts the old bytes at damagedPath and
    // then writes the new tally at the path.
    EXPECT_EQ(readFile(file.damagedPath()), damaged.bytes);
    EXPECT_EQ(readFile(path), packed(played));
    // Once aside, it stays there: the next save only replaces the tally.
    ASSERT_TRUE(file.save(TallyTable()));
    EXPECT_EQ(readFile(file.damagedPath()), damaged.bytes);
  }
}

TEST(TallyFileOnAFullDisk, AFailedSaveLeavesTheOldFileWhole) {
  SmallDisk disk(8);
  // The disk needs root and a mount namespace; without them the test is skipped with the reason.
  if (!disk.unavailable().isEmpty()) GTEST_SKIP() << disk.unavailable().toStdString();
  const QString path = disk.filePath(QStringLiteral("rellodantally.tld"));
  TallyFile file(path);
  const TallyTable small = tally({"0 3 1 0 0 0 0 0 0", "Kim 3 1 2 0 0 0 0 0"});
  ASSERT_TRUE(file.save(small));

  // Names that do not repeat each other compress badly: far more than the disk can hold.
  TallyTable large = small;
  for (int i = 0; i < 2000; ++i) large.follow(QStringLiteral("Player%1x%2").arg(i * 7919).arg(i));
  // The larger table must not fit on the 8 KB disk, or the save could succeed and prove nothing.
  ASSERT_GT(packed(large).size(), 8 * 1024);
  EXPECT_FALSE(file.save(large));
  // After the failed save the folder holds only the tally file, and that file still has the small
  // table's bytes.
  EXPECT_EQ(readFile(path), packed(small));
  EXPECT_EQ(QDir(disk.filePath(".")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"rellodantally.tld"});
}

}  // namespace
