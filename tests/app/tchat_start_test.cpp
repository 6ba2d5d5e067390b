// Starting a game from the main window: the Start menu item opens the game options dialog, whose
// start button sends the options to the host over the window's own connection.
#include "app/app_windows.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "dialogs/tgamestart.h"
#include "host/server/tserver.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(TchatStart, StartGameOpensTheOptionsAndTheirStartReachesTheHost) {
  GameTable table;
  Tchat& chat = table.host(QStringLiteral("Ann"));
  AppWindows& windows = table.copy(0);
  QSignalSpy handled(&windows.server(), &TServer::requestHandled);

  chat.findChild<QAction*>("StartGame1")->trigger();
  Tgamestart& dialog = windows.gamestart();
  ASSERT_TRUE(dialog.isVisible());
  // The options as the settings file might have left them.
  for (const char* box : {"box_penalty", "box_blocking", "box_teamgame"}) dialog.changebox(box, 0);
  for (const char* box : {"box_passing", "box_pouncing", "box_fullgame"}) dialog.changebox(box, 1);
  dialog.changebox1("updown_limited", 4);
  QTest::mouseClick(dialog.findChild<QAbstractButton*>("button_start"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  // The request as the host read it, with the slot it came on.
  const auto startRequest = [&]() -> QList<QVariant> {
    for (const QList<QVariant>& request : handled) {
      if (request.at(1).toByteArray().startsWith("CMD_startgame")) return request;
    }
    return {};
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return !startRequest().isEmpty(); }, 5000));
  EXPECT_EQ(startRequest().at(0).toInt(), 1);
  EXPECT_EQ(startRequest().at(1).toByteArray(), "CMD_startgame+Ann+0+1+0+1+0+4+1+");
}

TEST(TchatStart, NotConnectedShowsAMessageInsteadOfTheDialog) {
  TestWindows windows({"Ann", "10.0.0.5"}, 0);  // two parameters: the window stays idle
  Tchat& chat = windows.chat();
  chat.show();
  chat.button_startClick();
  EXPECT_FALSE(windows.gamestart().isVisible());
  auto* box = chat.findChild<QMessageBox*>("errorBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), "You are not connected");
}

}  // namespace
