// The board's clicks in a joining window reach its connection, and a refusal from the host shows
// on the board until its OK is clicked.
#include "app/fake_host.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "window/board_widget.h"
#include "window/recording_sound_player.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

struct JoinedSeatTwo : ::testing::Test {
  FakeHost host;
  RecordingSoundPlayer sounds;
  TestWindows windows{{"Bob", "127.0.0.1", "false"}, host.listener.port()};
  Tchat& chat = windows.chat();
  BoardWidget& board = *chat.board();

  void SetUp() override {
    chat.setSoundPlayer(&sounds);
    chat.show();
    ASSERT_TRUE(host.waitForPeer());
    host.peer->send("CMD_sendlogininfo+2");
    host.peer->send("CMD_startgame+Ann+0+1+1+1+f+f+0+0+0+");
    // The window's login answer comes first; the test looks at what follows it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.received.isEmpty(); }, 5000));
    ASSERT_TRUE(host.received.first().startsWith("CMD_logininfo+2+"));
    host.received.clear();
  }
  void click(const char* name) {
    auto* widget = board.findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(widget, nullptr) << name;
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  bool receivedExactly(const QList<QByteArray>& messages) {
    const bool arrived = QTest::qWaitFor([&] { return host.received == messages; }, 5000);
    if (!arrived) ADD_FAILURE() << host.received.join(' ').toStdString();
    return arrived;
  }
};

TEST_F(JoinedSeatTwo, DicePawnAndPassClicksSendTheirRequests) {
  host.peer->send("CMD_nextplayer+2+1+");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return board.model().state().turnPhase == play::TurnPhase::Roll; }, 5000));
  click("dice_2");
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+"}));

  host.peer->send("CMD_hisdice+2+2+5+3+0+0+1+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.model().state().mayMove; }, 5000));
  click("piece_23");  // in its start area: enters on the 5
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+", "CMD_moveit+2+1+3+"}));

  host.peer->send("CMD_movehim+2+1+3+39+1+0+0+0+0+0+0+0+0+t+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.model().state().mayMove; }, 5000));
  click("piece_23");
  click("piece_gray2");  // die 2: from 39 to 42
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+", "CMD_moveit+2+1+3+", "CMD_moveit+2+2+3+"}));

  host.peer->send("CMD_hisdice+2+2+1+2+0+0+1+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.model().view().seat(2).passButton; }, 5000));
  click("button_pass2");
  EXPECT_TRUE(receivedExactly(
      {"CMD_playerroll+2+", "CMD_moveit+2+1+3+", "CMD_moveit+2+2+3+", "CMD_playerpass+2+"}));
}

TEST_F(JoinedSeatTwo, RefusalShowsOnTheBoardUntilItsOk) {
  auto* panel = board.findChild<QWidget*>("panel_error");
  ASSERT_NE(panel, nullptr);
  host.peer->send("CMD_aerror+2+3+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
  EXPECT_EQ(board.findChild<QLabel*>("label_error")->text(), "That dice is already used.");
  EXPECT_TRUE(sounds.started.contains("notvalid"));
  click("Image3");
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
