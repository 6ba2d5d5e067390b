// Starting a game from the main window: the Start menu item opens the game options dialog, whose
// start button sends the options to the host over the window's own connection.
#include "app/app_windows.h"
#include "app/tchat.h"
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
  AppWindows windows({"Ann", "10.0.0.5", "true"}, 0);
  Tchat& chat = windows.chat();
  QSignalSpy handled(&windows.server(), &TServer::requestHandled);
  chat.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return chat.shared().loggedIn; }, 5000));

  chat.findChild<QAction*>("StartGame1")->trigger();
  Tgamestart& dialog = windows.gamestart();
  ASSERT_TRUE(dialog.isVisible());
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
  EXPECT_EQ(startRequest().at(1).toByteArray(), "CMD_startgame+Ann+1+0+1+1+0+3+0+");
}

TEST(TchatStart, NotConnectedShowsAMessageInsteadOfTheDialog) {
  AppWindows windows({"Ann", "10.0.0.5"}, 0);  // two parameters: the window stays idle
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
