#include "app/settings_file.h"
#include "app/ini_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  Settings readFrom(const QByteArray& contents) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
    file.close();
    return readSettings(ini, "rellodan");
  }

  QTemporaryDir dir;
  QString path = dir.filePath("wexalobby.ini");
  IniFile ini{path};
};

TEST_F(SettingsFileTest, AMissingFileGivesEveryDefault) {
  const Settings s = readSettings(ini, "rellodan");
  EXPECT_EQ(s.geometry, QRect(3, 3, 771, 562));
  EXPECT_EQ(s.textSize, 8);
  EXPECT_EQ(s.textColour, QColor(Qt::black));
  EXPECT_EQ(s.actionColour, QColor(Qt::black));
  const int boxes[] = {1, 0, 1, 1, 0};
  for (std::size_t i = 0; i < s.boxes.size(); ++i) EXPECT_EQ(s.boxes[i].value, boxes[i]) << i;
  EXPECT_EQ(s.blockLimit, 0);
  for (const QString& phrase : s.phrases) EXPECT_TRUE(phrase.isEmpty());
  EXPECT_TRUE(s.playSounds);
  EXPECT_EQ(s.botSpeed, 1000);
  EXPECT_EQ(s.turnSound, 0);
  EXPECT_FALSE(QFile::exists(path));  // reading creates nothing
}

TEST_F(SettingsFileTest, ReadsEachKeyByItsOwnRule) {
  using Check = std::function<void(const Settings&)>;
  const std::pair<const char*, Check> cases[] = {
      {"Playsounds=FALSE", [](const Settings& s) { EXPECT_TRUE(s.playSounds); }},
      {"Playsounds=false", [](const Settings& s) { EXPECT_FALSE(s.playSounds); }},
      {"Playsounds=", [](const Settings& s) { EXPECT_TRUE(s.playSounds); }},
      {"Botspeed=750", [](const Settings& s) { EXPECT_EQ(s.botSpeed, 1000); }},
      {"Botspeed=1500", [](const Settings& s) { EXPECT_EQ(s.botSpeed, 1500); }},
      {"Botspeed=500", [](const Settings& s) { EXPECT_EQ(s.botSpeed, 500); }},
      {"Botspeed=$1F4",
       [](const Settings& s) { EXPECT_EQ(s.botSpeed, 1000); }},  // text, not a number
      {"Turnsound=1", [](const Settings& s) { EXPECT_EQ(s.turnSound, 1); }},
      {"Turnsound=01", [](const Settings& s) { EXPECT_EQ(s.turnSound, 0); }},
      {"Top=$10\nLeft=0x20\nWidth=800",
       [](const Settings& s) { EXPECT_EQ(s.geometry, QRect(32, 16, 800, 562)); }},
      {"Textsize=abc", [](const Settings& s) { EXPECT_EQ(s.textSize, 8); }},
      {"Textsize=11", [](const Settings& s) { EXPECT_EQ(s.textSize, 11); }},
      {"Textcolor=clred\nActioncolor=$00FF0000",
       [](const Settings& s) {
         EXPECT_EQ(s.textColour, QColor(Qt::red));
         EXPECT_EQ(s.actionColour, QColor(Qt::blue));
       }},
      {"Textcolor=nonsense\nActioncolor=",
       [](const Settings& s) {
         EXPECT_EQ(s.textColour, QColor(Qt::black));
         EXPECT_EQ(s.actionColour, QColor(Qt::black));
       }},
      {"Phrase3=\nPhrase9=Bye!",
       [](const Settings& s) {
         EXPECT_TRUE(s.phrases[2].isEmpty());
         EXPECT_EQ(s.phrases[8], "Bye!");
       }},
      {"Penalty=0\nPassing=1\nBlocking=x\nFull=$1\nLimits=0xA",
       [](const Settings& s) {
         EXPECT_EQ(s.boxes[0].value, 0);
         EXPECT_EQ(s.boxes[1].value, 1);
         EXPECT_EQ(s.boxes[2].value, 1);  // not a number: the default
         EXPECT_EQ(s.boxes[4].value, 1);
         EXPECT_EQ(s.blockLimit, 10);
       }},
  };
  for (const auto& [keys, check] : cases) {
    SCOPED_TRACE(keys);
    check(readFrom(QByteArray("[Rellodan]\n") + keys + "\n"));
  }
  // Another program's section of the same keys is not ours.
  EXPECT_EQ(readFrom("[lobby]\nTextsize=12\n[RELLODAN]\nTEXTSIZE=10\n").textSize, 10);
}

TEST_F(SettingsFileTest, WritesEveryKeyButThePhrasesInItsOrder) {
  Settings s;
  s.geometry = QRect(40, 50, 800, 600);
  s.textSize = 12;
  s.textColour = QColor(0x12, 0x34, 0x56);
  s.actionColour = Qt::red;
  s.boxes[1].value = 1;
  s.blockLimit = 4;
  s.phrases[0] = "never written here";
  s.playSounds = false;
  s.botSpeed = 500;
  s.turnSound = 1;
  writeSettings(ini, "rellodan", s);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(),
            "[rellodan]\nTextsize=12\nTop=50\nLeft=40\nWidth=800\nHeight=600\n"
            "Textcolor=$00563412\nActioncolor=clRed\nPenalty=1\nPassing=1\nBlocking=1\n"
            "Pouncing=1\nFull=0\nBotspeed=500\nTurnsound=1\nLimits=4\nPlaysounds=false\n");
  const Settings back = readSettings(ini, "rellodan");
  EXPECT_EQ(back.geometry, s.geometry);
  EXPECT_EQ(back.textColour, s.textColour);
  EXPECT_TRUE(back.phrases[0].isEmpty());
}

}  // namespace
