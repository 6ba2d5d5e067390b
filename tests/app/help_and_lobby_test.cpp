// The help, About and lobby windows as the main window wires them: F1, the About window above
// the help, the title picture's web address, and a started lobby ending the program.
#include "app/tchat.h"
#include "app/test_windows.h"
#include "dialogs/tabout.h"
#include "dialogs/tdownload.h"
#include "dialogs/thelp.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Searches only the main window's direct children by object name and returns null when there is
// none.
template <typename Window>
Window* window(const Tchat& chat, const char* name) {
  return chat.findChild<Window*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

// The help's shown page is the current widget of its first stacked widget, named by its object
// name.
QString frontPage(const Thelp& help) {
  return help.findChild<QStackedWidget*>()->currentWidget()->objectName();
}

struct SideWindowsFixture : ::testing::Test {
  TestWindows windows{{"Ann"}, 0};  // idle: no connection needed
  Tchat& chat = windows.chat();
  // Members are initialized in declaration order, so chat must come before help and about, which
  // are found from it.
  Thelp& help = *window<Thelp>(chat, "help");
  Tabout& about = *window<Tabout>(chat, "about");

  SideWindowsFixture() {
    chat.show();
    chat.activateWindow();
    // The tests press F1 on the main window and compare which window is active, so the main window
    // must first be active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&chat));
  }
  void expectCentredOnTheMainWindow(const QWidget& window) const {
    // Compares the centres of the two frames; a Manhattan length of at most 2 allows rounding, for
    // example an offset of (1, 1).
    const QPoint offset = window.frameGeometry().center() - chat.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 2) << window.objectName().toStdString();
  }
  void click(QWidget& parent, const char* name) {
    QTest::mouseClick(parent.findChild<QAbstractButton*>(QLatin1String(name)), Qt::LeftButton);
  }
};

// The first F1 opens page memo1. After SelButton5 picks page five and the help is closed, F1
// reopens it on memo5.
TEST_F(SideWindowsFixture, F1ShowsTheHelpOnThePageChosenLast) {
  QTest::keyClick(&chat, Qt::Key_F1);
  ASSERT_TRUE(help.isVisible());
  EXPECT_EQ(frontPage(help), "memo1");
  expectCentredOnTheMainWindow(help);
  click(help, "SelButton5");
  click(help, "button_done");
  ASSERT_FALSE(help.isVisible());

  // Focus is set on the main window again so that the second F1 goes through the same path as the
  // first.
  chat.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chat));
  QTest::keyClick(&chat, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(frontPage(help), "memo5");
}

TEST_F(SideWindowsFixture, AboutFromTheHelpStandsAboveIt) {
  // Activation comes from the window system later, so each check polls for up to five seconds.
  const auto isActive = [](QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
  };
  // The About window already open, and the help opened over it afterwards.
  chat.findChild<QAction*>(QStringLiteral("About1"))->trigger();
  ASSERT_TRUE(isActive(&about));
  chat.activateWindow();
  ASSERT_TRUE(isActive(&chat));
  QTest::keyClick(&chat, Qt::Key_F1);
  ASSERT_TRUE(isActive(&help));
  // With the help open, its About button must bring the About window to the front, centred on the
  // main window, while the help stays shown.
  click(help, "button_about");
  EXPECT_TRUE(isActive(&about));
  expectCentredOnTheMainWindow(about);
  EXPECT_TRUE(help.isVisible());
}

TEST_F(SideWindowsFixture, TheTitlePictureOpensTheWebAddress) {
  std::vector<QUrl> opened;
  // The opener is replaced by one that records, so the click opens no browser and the address can
  // be compared.
  chat.setLinkOpener([&](const QUrl& address) { opened.push_back(address); });
  auto* title = chat.findChild<QAbstractButton*>(QStringLiteral("Image2"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->geometry(), QRect(510, 0, 244, 42));
  EXPECT_TRUE(title->isVisible());
  QTest::mouseClick(title, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("https://rellodan.example"));
}

TEST(LobbyWindow, AStartedLobbyEndsTheProgram) {
  // With no parameters the window starts without a game, and the download offer appears on its
  // own.
  TestWindows windows({}, 0);
  Tchat& chat = windows.chat();
  chat.show();
  Tdownload& download = windows.download();
  ASSERT_TRUE(QTest::qWaitFor([&] { return download.isVisible(); }, 5000));
  // The offer has the keyboard: Space downloads, Tab walks on to the other buttons.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &download; }, 5000));
  EXPECT_EQ(QApplication::focusWidget(), download.findChild<QAbstractButton*>("getbutton"));
  std::vector<QString> started;
  // start records the program and reports success. findLobby gives a fixed path, so the test
  // checks which program is launched without running anything.
  download.setOutside({.start =
                           [&](const QString& program, const QStringList&) {
                             started.push_back(program);
                             return true;
                           },
                       .findLobby = [] { return QStringLiteral("/opt/Wexa11/Wexa11Lobby"); }});
  // Button2 starts the lobby. It must be launched once, with the found path, and the main window
  // must then close.
  QTest::mouseClick(download.findChild<QAbstractButton*>("Button2"), Qt::LeftButton);
  EXPECT_EQ(started, std::vector<QString>{"/opt/Wexa11/Wexa11Lobby"});
  EXPECT_FALSE(chat.isVisible());
}

}  // namespace
