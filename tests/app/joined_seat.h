// A joining main window in seat 2 of a started game, against a scripted host: the host's
// notices go out through `host.peer`, the window's requests gather in `host.received`.
#pragma once

#include "app/fake_host.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "window/board_widget.h"
#include "window/recording_sound_player.h"

#include <gtest/gtest.h>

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
  QWidget* widget(const char* name) {
    auto* found = board.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  void click(const char* name) {
    if (QWidget* found = widget(name)) QTest::mouseClick(found, Qt::LeftButton);
  }
  bool receivedExactly(const QList<QByteArray>& messages) {
    const bool arrived = QTest::qWaitFor([&] { return host.received == messages; }, 5000);
    if (!arrived) ADD_FAILURE() << host.received.join(' ').toStdString();
    return arrived;
  }
};
