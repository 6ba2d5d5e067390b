// The main window and its tally: who counts as a player in the current game, and which winner
// notices are recorded, with a stand-in host sending the notices.
#include "app/app_windows.h"
#include "app/fake_host.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "tally/ttallylist.h"

#include <QAction>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A joining copy in `slot`; the seats are taken by `seats` ("" leaves one waiting).
class TallyAtATable : public ::testing::Test {
 protected:
  void join(int slot, const QStringList& seats) {
    windows.chat().show();
    ASSERT_TRUE(host.waitForPeer());
    send("CMD_sendlogininfo+" + QByteArray::number(slot));
    for (int seat = 1; seat <= seats.size(); ++seat) {
      if (seats[seat - 1].isEmpty()) continue;
      send("CMD_newplayerinfo+" + QByteArray::number(seat) + '+' + seats[seat - 1].toLatin1());
    }
    if (slot > 4) send("CMD_newplayerinfo+" + QByteArray::number(slot) + "+Spy");
    ASSERT_TRUE(syncedWithHost());
  }
  // Chats a line the host echoes: what the host sent before has then been handled.
  bool syncedWithHost() {
    const QByteArray mark = "sync " + QByteArray::number(++syncs);
    send("CMD_chat+" + mark);
    return waitFor([&] { return chatLines(windows.chat()).last() == QString::fromLatin1(mark); });
  }
  void send(const QByteArray& message) { host.peer->send(message.toStdString()); }
  void viewTally() { windows.chat().findChild<QAction*>("ViewTally1")->trigger(); }
  QStringList playersInGame() { return windows.tally().playersInGame(); }
  QString ownGames() { return windows.tally().table().cell(TallyTable::kOwnGames, 0); }

  FakeHost host;
  TestWindows windows{{"Bob", "127.0.0.1", "false"}, host.listener.port()};
  int syncs = 0;
};

TEST_F(TallyAtATable, ViewTallyListsTheOtherSeatsThatAreTaken) {
  join(2, {"Ann", "Bob", "", "Dee"});
  viewTally();
  EXPECT_TRUE(windows.tally().isVisible());
  EXPECT_EQ(playersInGame(), (QStringList{"Ann", "Dee"}));
}

TEST_F(TallyAtATable, ASpySeesEverySeatTakenAndCountsNothing) {
  join(6, {"Ann", "Bob", "Cid", ""});
  viewTally();
  EXPECT_EQ(playersInGame(), (QStringList{"Ann", "Bob", "Cid"}));
  send("CMD_winner+1+");
  ASSERT_TRUE(syncedWithHost());
  EXPECT_EQ(ownGames(), "0");
}

TEST_F(TallyAtATable, RecordsSingleWinnersButNoTeamWin) {
  join(2, {"Ann", "Bob", "Cid", "Dee"});
  viewTally();
  auto* checklist = windows.tally().findChild<QListWidget*>("checklist");
  checklist->item(0)->setCheckState(Qt::Checked);  // follows Ann
  windows.tally().hide();
  // Each recorded game asks the main window who is playing: a list gone stale does not matter.
  windows.tally().setPlayersInGame({});

  send("CMD_winner+1+");
  send("CMD_winner+2+");
  send("CMD_winner+5+");
  ASSERT_TRUE(syncedWithHost());
  EXPECT_EQ(windows.tally().table().rows()[0][TallyTable::kOwnWins], "1");
  EXPECT_EQ(ownGames(), "2");
  const TallyTable::Row& ann = windows.tally().table().rows()[1];
  EXPECT_EQ(QStringList(ann.begin(), ann.end()),
            (QStringList{"Ann", "2", "1", "1", "0", "2", "1", "1", "0"}));
}

}  // namespace
