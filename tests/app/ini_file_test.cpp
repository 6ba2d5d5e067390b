// The settings file on disk: read once, replaced whole by a save, and left exactly as it was by a
// save that fails, whatever the reason.
#include "app/ini_file.h"

#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray contents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

void put(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

// A failed save says so with the file's full path.
void expectSaveFails(const IniFile& file, const QString& fullPath) {
  try {
    file.save();
    ADD_FAILURE() << "the save did not fail";
  } catch (const IniWriteError& error) {
    EXPECT_EQ(error.message(), "Unable to write to " + fullPath);
    EXPECT_STREQ(error.what(), error.message().toStdString().c_str());
  }
}

const QByteArray kShared =
    "; written by the lobby\r\n[Lobby]\r\nName = Ann \r\n\r\n[RELLODAN]\r\nTop=40\r\n"
    "; keep me\r\nTextcolor=clRed\r\n\r\n[Other]\r\nx=1";

class IniFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = dir.filePath("wexalobby.ini");
};

TEST_F(IniFileTest, AMissingFileIsEmptyAndItsFirstSaveCreatesIt) {
  IniFile file(path);
  EXPECT_EQ(file.document().bytes(), "");
  EXPECT_FALSE(QFile::exists(path));  // reading creates nothing
  file.document().writeString("rellodan", "Textsize", "10");
  file.document().writeString("rellodan", "Playsounds", "false");
  file.save();
  EXPECT_EQ(contents(path), "[rellodan]\nTextsize=10\nPlaysounds=false\n");
}

TEST_F(IniFileTest, ASaveWritesTheDocumentAsItStands) {
  put(path, kShared);
  IniFile file(path);
  EXPECT_EQ(file.document().readInteger("rellodan", "Top", 0), 40);
  file.document().writeInteger("rellodan", "Top", 3);
  file.save();
  QByteArray expected = kShared;
  expected.replace("Top=40", "Top=3");
  EXPECT_EQ(contents(path), expected);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"wexalobby.ini"});
}

// A file of ten megabytes and more, most of it other programs' sections, with ours in the middle.
TEST_F(IniFileTest, ALargeFileIsKeptWholeAroundOurSection) {
  QByteArray before = "[lobby]\r\n";
  QByteArray after = "[history]\r\n";
  for (int i = 0; i < 160'000; ++i) {
    const QByteArray line = "Entry" + QByteArray::number(i) + "=some text the lobby keeps\r\n";
    before += line;
    after += line;
  }
  const QByteArray own = "[rellodan]\r\nTop=40\r\nTextcolor=clRed\r\n";
  put(path, before + own + after);
  ASSERT_GT(before.size() + after.size(), 10 * 1024 * 1024);

  IniFile file(path);
  EXPECT_EQ(file.document().readString("Rellodan", "textcolor", "-"), "clRed");
  EXPECT_EQ(file.document().readString("lobby", "Entry159999", "-"), "some text the lobby keeps");
  file.document().writeInteger("rellodan", "Top", 3);
  file.document().writeString("rellodan", "Playsounds", "false");
  file.save();
  EXPECT_EQ(contents(path),
            before + "[rellodan]\r\nTop=3\r\nTextcolor=clRed\r\nPlaysounds=false\r\n" + after);
}

// Root passes every permission check; this thread gives up that privilege for a while.
class WithoutFileOverride {
 public:
  WithoutFileOverride() {
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &=
        ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
    active_ = syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutFileOverride() {
    if (active_) syscall(SYS_capset, &header_, saved_);
  }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2] = {};
  bool active_ = false;
};

TEST_F(IniFileTest, AReadOnlyFolderGivesTheErrorAndKeepsTheFile) {
  put(path, kShared);
  ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
  {
    WithoutFileOverride guard;
    IniFile file(path);
    file.document().writeString("rellodan", "Top", "3");
    expectSaveFails(file, path);
    EXPECT_EQ(IniFile(path).document().readInteger("rellodan", "Top", 0), 40);
  }
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(contents(path), kShared);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"wexalobby.ini"});
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNeverReplaced) {
  put(path, kShared);
  ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
  {
    WithoutFileOverride guard;
    IniFile file(path);
    // It reads as empty; saving that would lose the lobby's sections.
    EXPECT_EQ(file.document().readInteger("rellodan", "Top", 3), 3);
    file.document().writeString("rellodan", "Top", "5");
    expectSaveFails(file, path);
  }
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
  EXPECT_EQ(contents(path), kShared);
}

TEST_F(IniFileTest, ARelativePathIsReportedInFull) {
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  expectSaveFails(IniFile("missing/wexalobby.ini"), QDir::currentPath() + "/missing/wexalobby.ini");
  QDir::setCurrent(previous);
}

// The disk fills up halfway through the new file: the old one stays, and with it every old key.
// Saved key by key, the first keys would fit and the section would end up half new, half old.
TEST(IniFileOnAFullDisk, AFailedSaveLeavesEveryKeyOld) {
  // Twelve pages: an old file and a new one of six pages each fit, not one of six and one of seven.
  SmallDisk disk(48);
  if (!disk.unavailable().isEmpty()) GTEST_SKIP() << disk.unavailable().toStdString();
  const QString path = disk.filePath("wexalobby.ini");
  QByteArray original = "[rellodan]\n";
  for (int i = 1; i <= 40; ++i) original += "Key" + QByteArray::number(i) + "=old\n";
  original += "[lobby]\n";
  while (original.size() < 21 * 1024) original += "Entry=kept by the lobby\n";
  put(path, original);
  {
    IniFile small(path);
    small.document().writeInteger("rellodan", "Top", 3);
    small.save();  // a save that fits goes through
  }
  const QByteArray before = contents(path);

  IniFile file(path);
  const QString longValue = "new " + QString(96, u'x');
  for (int i = 1; i <= 40; ++i) {
    file.document().writeString("rellodan", QStringLiteral("Key%1").arg(i), longValue);
  }
  ASSERT_GT(file.document().bytes().size(), 24 * 1024);
  expectSaveFails(file, path);

  EXPECT_EQ(contents(path), before);
  const IniFile after(path);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(after.document().readString("rellodan", QStringLiteral("Key%1").arg(i), "-"), "old")
        << i;
  }
  EXPECT_EQ(QDir(disk.filePath(".")).entryList(QDir::Files | QDir::Hidden),
            QStringList{"wexalobby.ini"});
}

}  // namespace
