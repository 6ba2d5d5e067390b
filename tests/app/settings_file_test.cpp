/*
 * Checks how Settings are read from and written to a named section of an INI document. readFrom
 * parses the given bytes into an IniDocument and reads the "rellodan" section, so each case only
 * has to supply file text. Reading keeps the default for any key that is missing or fails that
 * key's own rule, and those rules differ from key to key. Writing puts the settings keys in a
 * fixed order and leaves the phrases to writePhrases, which rewrites all nine.
 */
#include "app/settings_file.h"

#include "app/ini_document.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

Settings readFrom(const QByteArray& contents) {
  return readSettings(IniDocument(contents), "rellodan");
}

// The file has only a [lobby] section, so the rellodan section is empty and every field keeps its
// default; the boxes defaults are listed by box index.
TEST(SettingsFile, AnEmptyFileGivesEveryDefault) {
  const Settings s = readFrom("[lobby]\nTop=40\n");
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
  EXPECT_EQ(s.botLevel, host::BotLevel::Normal);
  EXPECT_EQ(s.turnSound, 0);
  EXPECT_TRUE(s.animateMoves);
  EXPECT_FALSE(s.recordGames);
  EXPECT_EQ(s.idleTurn, 0);
}

TEST(SettingsFile, ReadsEachKeyByItsOwnRule) {
  using Check = std::function<void(const Settings&)>;
  // Each case is wrapped in a "[Rellodan]" section whose capital letter checks that section names
  // match regardless of case. Playsounds turns off on lowercase "false" but not on "FALSE",
  // Botspeed=750 falls back to 1000, and Turnsound=01 stays 0, so that value is matched as text.
  // For geometry, Left=0x20 gives x 32, Top=$10 gives y 16 and Height keeps its default of 562.
  const std::pair<const char*, Check> cases[] = {
      {"Playsounds=FALSE", [](const Settings& s) { EXPECT_TRUE(s.playSounds); }},
      {"Playsounds=false", [](const Settings& s) { EXPECT_FALSE(s.playSounds); }},
      {"Playsounds=", [](const Settings& s) { EXPECT_TRUE(s.playSounds); }},
      {"Animatemoves=false", [](const Settings& s) { EXPECT_FALSE(s.animateMoves); }},
      {"Animatemoves=0", [](const Settings& s) { EXPECT_TRUE(s.animateMoves); }},
      {"Botspeed=750", [](const Settings& s) { EXPECT_EQ(s.botSpeed, 1000); }},
      {"Botspeed=1500", [](const Settings& s) { EXPECT_EQ(s.botSpeed, 1500); }},
      {"Botspeed=500", [](const Settings& s) { EXPECT_EQ(s.botSpeed, 500); }},
      {"Botspeed=$1F4",
       [](const Settings& s) { EXPECT_EQ(s.botSpeed, 1000); }},  // text, not a number
      {"Botlevel=1", [](const Settings& s) { EXPECT_EQ(s.botLevel, host::BotLevel::Strong); }},
      {"Botlevel=2", [](const Settings& s) { EXPECT_EQ(s.botLevel, host::BotLevel::Normal); }},
      {"Botlevel=$1", [](const Settings& s) { EXPECT_EQ(s.botLevel, host::BotLevel::Normal); }},
      {"Idleturn=60", [](const Settings& s) { EXPECT_EQ(s.idleTurn, 60); }},
      {"Idleturn=45", [](const Settings& s) { EXPECT_EQ(s.idleTurn, 0); }},  // not on the menu
      {"Idleturn=$1E", [](const Settings& s) { EXPECT_EQ(s.idleTurn, 0); }},
      {"Turnsound=1", [](const Settings& s) { EXPECT_EQ(s.turnSound, 1); }},
      {"Turnsound=01", [](const Settings& s) { EXPECT_EQ(s.turnSound, 0); }},
      {"Recordgames=1", [](const Settings& s) { EXPECT_TRUE(s.recordGames); }},
      {"Recordgames=true", [](const Settings& s) { EXPECT_FALSE(s.recordGames); }},
      {"Top=$10\nLeft=0x20\nWidth=800",
       [](const Settings& s) { EXPECT_EQ(s.geometry, QRect(32, 16, 800, 562)); }},
      {"Textsize=abc", [](const Settings& s) { EXPECT_EQ(s.textSize, 8); }},
      {"Textsize=11", [](const Settings& s) { EXPECT_EQ(s.textSize, 11); }},
      {"Textcolor=clred\nActioncolor=$00FF0000",
       [](const Settings& s) {
         EXPECT_EQ(s.textColour, QColor(Qt::red));
         // $00FF0000 comes out blue because the value keeps red in its low byte and blue in its
         // third byte, the layout the write test also shows for $00563412.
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
         // The boxes go Penalty, Passing, Blocking, Pouncing, Full by index, so Full is boxes[4];
         // $1 lifts it from its default 0 to 1, and Limits=0xA gives a block limit of 10.
         EXPECT_EQ(s.boxes[0].value, 0);
         EXPECT_EQ(s.boxes[1].value, 1);
         EXPECT_EQ(s.boxes[2].value, 1);  // not a number: the default
         EXPECT_EQ(s.boxes[4].value, 1);
         EXPECT_EQ(s.blockLimit, 10);
       }},
  };
  for (const auto& [keys, check] : cases) {
    SCOPED_TRACE(keys);
    // The last check below puts TEXTSIZE in an upper-case section, so key names are also matched
    // regardless of case.
    check(readFrom(QByteArray("[Rellodan]\n") + keys + "\n"));
  }
  // Another program's section of the same keys is not ours.
  EXPECT_EQ(readFrom("[lobby]\nTextsize=12\n[RELLODAN]\nTEXTSIZE=10\n").textSize, 10);
}

TEST(SettingsFile, WritesEveryKeyButThePhrasesInItsOrder) {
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
  s.botLevel = host::BotLevel::Strong;
  s.turnSound = 1;
  s.animateMoves = false;
  s.recordGames = true;
  s.idleTurn = 120;
  IniDocument document;
  writeSettings(document, "rellodan", s);

  // Red is written by its name, clRed, while the other colour is written as a $ value. Pouncing=1
  // and Full=0 are the untouched defaults, and phrases[0] is left out.
  EXPECT_EQ(
      document.bytes(),
      "[rellodan]\nTextsize=12\nTop=50\nLeft=40\nWidth=800\nHeight=600\n"
      "Textcolor=$00563412\nActioncolor=clRed\nPenalty=1\nPassing=1\nBlocking=1\n"
      "Pouncing=1\nFull=0\nBotspeed=500\nBotlevel=1\nTurnsound=1\nLimits=4\nPlaysounds=false\n"
      "Animatemoves=false\nRecordgames=1\nIdleturn=120\n");
  // phrases[0] reads back empty because writeSettings never stored it.
  const Settings back = readSettings(document, "rellodan");
  EXPECT_EQ(back.geometry, s.geometry);
  EXPECT_FALSE(back.animateMoves);
  EXPECT_EQ(back.botLevel, host::BotLevel::Strong);
  EXPECT_EQ(back.idleTurn, 120);
  EXPECT_EQ(back.textColour, s.textColour);
  EXPECT_TRUE(back.phrases[0].isEmpty());
}

TEST(SettingsFile, WritesAllNinePhrasesAndNothingElse) {
  IniDocument document("[rellodan]\nPhrase2=old\nTop=40\n");
  Settings::Phrases phrases;
  phrases[1] = "/me bows";
  phrases[8] = "Bye!";
  writePhrases(document, "rellodan", phrases);
  // The existing Phrase2 is replaced where it stood and Top keeps its place. The other eight
  // phrases are appended in number order, and the empty ones are written as bare "PhraseN=".
  EXPECT_EQ(document.bytes(),
            "[rellodan]\nPhrase2=/me bows\nTop=40\nPhrase1=\nPhrase3=\nPhrase4=\nPhrase5=\n"
            "Phrase6=\nPhrase7=\nPhrase8=\nPhrase9=Bye!\n");
  EXPECT_EQ(readSettings(document, "rellodan").phrases, phrases);
}

}  // namespace
