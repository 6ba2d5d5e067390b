#include "app/ini_file.h"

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

class IniFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = dir.filePath("wexalobby.ini");
  IniFile ini{path};
};

// The lobby's own section, comments and odd spacing around ours.
const QByteArray kShared =
    "; written by the lobby\r\n"
    "[Lobby]\r\n"
    "Name = Ann \r\n"
    "Server=10.0.0.5\r\n"
    "\r\n"
    "[RELLODAN]\r\n"
    "Top=40\r\n"
    "; keep me\r\n"
    "Textcolor=clRed\r\n"
    "\r\n"
    "[Other]\r\n"
    "x=1";

TEST_F(IniFileTest, WritesLeaveEverythingElseByteForByte) {
  put(path, kShared);

  ini.writeInteger("rellodan", "top", 3);
  QByteArray expected = kShared;
  expected.replace("Top=40", "top=3");
  EXPECT_EQ(contents(path), expected);

  // A new key goes after the section's last key, before its blank line.
  ini.writeString("Rellodan", "Phrase1", "Way To Go!");
  expected.replace("Textcolor=clRed\r\n", "Textcolor=clRed\r\nPhrase1=Way To Go!\r\n");
  EXPECT_EQ(contents(path), expected);

  // A new section goes at the end; the last line gets its missing line break.
  ini.writeString("Third", "k", "v");
  expected += "\r\n[Third]\r\nk=v\r\n";
  EXPECT_EQ(contents(path), expected);

  ini.writeString("lobby", "SERVER", "");
  expected.replace("Server=10.0.0.5", "SERVER=");
  EXPECT_EQ(contents(path), expected);
}

TEST_F(IniFileTest, CreatesAMissingFile) {
  ini.writeString("rellodan", "Textsize", "10");
  ini.writeString("rellodan", "Playsounds", "false");
  EXPECT_EQ(contents(path), QByteArray("[rellodan]\nTextsize=10\nPlaysounds=false\n"));
}

TEST_F(IniFileTest, AValueWithALineBreakStaysOneLine) {
  ini.writeString("rellodan", "Phrase2", "one\r\ntwo\n[Lobby]");
  EXPECT_EQ(ini.readString("rellodan", "Phrase2", "-"), "one  two [Lobby]");
  EXPECT_EQ(contents(path).count('\n'), 2);
}

TEST_F(IniFileTest, ReadsIgnoringCaseAndFallsBackWhenMissing) {
  put(path, kShared + "\n[Rellodan]\nTop=99\n");
  EXPECT_EQ(ini.readString("lobby", "name", "-"), "Ann");  // blanks trimmed
  EXPECT_EQ(ini.readString("rellodan", "TEXTCOLOR", "-"), "clRed");
  EXPECT_EQ(ini.readInteger("Rellodan", "top", 3), 40);  // first section wins
  EXPECT_EQ(ini.readString("rellodan", "Missing", "dflt"), "dflt");
  EXPECT_EQ(ini.readString("nosuch", "Top", "dflt"), "dflt");
  EXPECT_EQ(ini.readString("rellodan", "keep me", "dflt"), "dflt");  // a comment is no key
  EXPECT_EQ(IniFile(dir.filePath("absent.ini")).readInteger("rellodan", "Top", 3), 3);
}

TEST_F(IniFileTest, ReadsIntegersInDecimalAndHexadecimal) {
  const std::pair<const char*, int> cases[] = {
      {"562", 562},      {"-15", -15},      {"$1F", 31},        {"0x1f", 31}, {"0X10", 16},
      {"$FFFFFFFF", -1}, {"", 7},           {"abc", 7},         {"12px", 7},  {"$", 7},
      {"0x", 7},         {"$123456789", 7}, {"99999999999", 7},
  };
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    ini.writeString("rellodan", "Limits", text);
    EXPECT_EQ(ini.readInteger("rellodan", "Limits", 7), value);
  }
}

TEST_F(IniFileTest, ReadsEmptyValuesAsEmptyAndLongOnesCut) {
  put(path, "[rellodan]\nPhrase3=\nPhrase4=" + QByteArray(3000, 'a') + "\n");
  EXPECT_EQ(ini.readString("rellodan", "Phrase3", "built-in"), "");
  EXPECT_EQ(ini.readString("rellodan", "Phrase4", "").size(), 2047);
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
    try {
      ini.writeString("rellodan", "Top", "3");
      ADD_FAILURE() << "the write did not fail";
    } catch (const IniWriteError& error) {
      EXPECT_EQ(error.message(),
                "Unable to write to " + QDir(dir.path()).absoluteFilePath("wexalobby.ini"));
      EXPECT_STREQ(error.what(), error.message().toStdString().c_str());
    }
    EXPECT_EQ(ini.readInteger("rellodan", "Top", 0), 40);
  }
  QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(contents(path), kShared);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"wexalobby.ini"});
}

}  // namespace
