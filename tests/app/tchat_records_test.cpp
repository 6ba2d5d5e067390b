// Options > "Record Games" in the hosting window: the host's games go into the "records" folder
// beside the settings file, and a record that cannot be written is said once in the chat.
#include "app/app_windows.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "host/server/tserver.h"
#include "net/wire_codec.h"
#include "window/board_widget.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QAction* recordGames(const Tchat& chat) {
  return chat.findChild<QAction*>(QStringLiteral("RecordGames1"));
}

QDir recordsFolder(const GameTable& table) {
  return QDir(QFileInfo(table.settingsPath(0)).dir().filePath(QStringLiteral("records")));
}

// Starts a game and waits until its first turn is handed out.
bool startGame(Tchat& ann) {
  ann.sock().send(wire::message("CMD_startgame", {"Ann", "1", "0", "1", "1", "0", "0", "1"}));
  return waitFor([&] { return ann.board()->model().state().seatToMove != 0; });
}

TEST(TchatRecords, TheItemIsSavedAndAGameCutShortLandsBesideTheSettings) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  QAction* item = recordGames(ann);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isCheckable());
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(table.copy(0).server().recording());

  item->trigger();
  EXPECT_TRUE(table.settings(0).contains("Recordgames=1"));
  EXPECT_TRUE(table.copy(0).server().recording());
  ASSERT_TRUE(startGame(ann));
  // Turned off mid-game, the game so far is written, marked unfinished.
  item->trigger();
  EXPECT_TRUE(table.settings(0).contains("Recordgames=0"));
  const QStringList files = recordsFolder(table).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  QFile file(recordsFolder(table).filePath(files.at(0)));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.startsWith("rellodan-record 1\n"));
  EXPECT_TRUE(text.contains("\nslot 1 player Ann\n"));
  EXPECT_TRUE(text.contains("\nend unfinished winner 0 "));
}

TEST(TchatRecords, AFailedWriteIsSaidInTheChatAndTurnsTheItemOff) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  // A file where the folder should be.
  QFile blocker(recordsFolder(table).path());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  recordGames(ann)->trigger();
  ASSERT_TRUE(startGame(ann));
  ASSERT_TRUE(startGame(ann));  // a restart writes the first game

  ASSERT_TRUE(waitFor([&] { return !recordGames(ann)->isChecked(); }));
  const QStringList lines = chatLines(ann);
  const auto said = std::find_if(lines.begin(), lines.end(), [](const QString& line) {
    return line.startsWith(QStringLiteral("Game records stopped: could not write in "));
  });
  ASSERT_NE(said, lines.end());
  EXPECT_EQ(lineColour(ann, static_cast<int>(said - lines.begin())), QColor(0, 0, 255));
  EXPECT_FALSE(table.copy(0).server().recording());
  // The stored choice stays for the next run.
  EXPECT_TRUE(table.settings(0).contains("Recordgames=1"));
}

}  // namespace
