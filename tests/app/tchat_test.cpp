// The main window's start-up roles and its dispatcher, over real loopback connections.
#include "app/tchat.h"
#include "app/app_windows.h"
#include "app/fake_host.h"
#include "app/game_table.h"
#include "app/test_windows.h"
#include "chat/chat_pane.h"
#include "dialogs/tdownload.h"
#include "host/server/tserver.h"
#include "net/line_socket.h"
#include "net/protocol.h"
#include "support/closed_port.h"
#include "support/hanging_port.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Looks a message box up among the window's children by object name and returns it only while it
// is shown, so a wait can poll it; an absent or hidden box both give null.
QMessageBox* visibleBox(const Tchat& chat, const char* name) {
  auto* box = chat.findChild<QMessageBox*>(QString::fromLatin1(name));
  return box && box->isVisible() ? box : nullptr;
}

// Three parameters with "true" third make this copy the host: its server listens and its own
// window logs in over loopback as slot 1, with Start enabled.
TEST(Tchat, HostingCopyListensAndItsOwnWindowIsSlotOne) {
  TestWindows windows({"Ann", "10.0.0.5", "true"}, 0);
  Tchat& chat = windows.chat();
  chat.show();
  ASSERT_TRUE(windows.server().listening());
  // Login runs over the window's own connection to its server, so it completes only after events
  // are processed, hence the wait.
  ASSERT_TRUE(QTest::qWaitFor([&] { return chat.shared().loggedIn; }, 5000));
  EXPECT_EQ(chat.shared().slot, 1);
  EXPECT_TRUE(chat.shared().isHost);
  EXPECT_EQ(chat.sock().hostName(), "127.0.0.1");  // the address parameter is not used
  EXPECT_TRUE(chat.findChild<QAction*>("StartGame1")->isEnabled());
  EXPECT_EQ(chatLines(chat).first(), "Loading Multi-player Game.. Please Wait.");
  EXPECT_EQ(chat.windowTitle(), "Rellodan");
  // The same home rectangle that ResetScreenLocation restores in the test further down.
  EXPECT_EQ(chat.frameGeometry(), QRect(3, 3, 771, 562));
  // The lobby connection was attempted; nobody listening there does not matter.
  EXPECT_EQ(chat.Sock11().port(), 9001);
}

// With no parameters the copy hosts a solo game under the name "You" and opens the download
// window.
TEST(Tchat, SoloGameHostsAsYouAndShowsTheDownloadWindow) {
  TestWindows windows({}, 0);
  Tchat& chat = windows.chat();
  chat.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return chat.shared().loggedIn; }, 5000));
  EXPECT_EQ(chat.shared().slot, 1);
  EXPECT_EQ(chat.shared().userName, "You");
  EXPECT_EQ(chatLines(chat).first(), "Loading Solo Game..Please wait.");
  EXPECT_TRUE(windows.download().isVisible());
}

// Neither one nor two parameters are enough to host or join: no server, only the loading line,
// Start disabled.
TEST(Tchat, OneOrTwoParametersLeaveTheWindowIdle) {
  for (const QStringList& params : {QStringList{"Ann"}, QStringList{"Ann", "127.0.0.1"}}) {
    TestWindows windows(params, 0);
    windows.chat().show();
    QCoreApplication::processEvents();  // whatever the start left queued
    EXPECT_FALSE(windows.server().listening());
    EXPECT_EQ(chatLines(windows.chat()), QStringList{"Loading Multi-player Game.. Please Wait."});
    EXPECT_FALSE(windows.chat().findChild<QAction*>("StartGame1")->isEnabled());
  }
}

// Uppercase "TRUE" does not make this copy host (its server stays closed), and a fourth parameter
// changes nothing; it connects to the fake host as a joiner.
TEST(Tchat, JoinerAnswersTheLoginAndDispatchesOnlyWellFormedCommands) {
  FakeHost host;
  TestWindows windows({"Bob", "127.0.0.1", "TRUE", "ignored"}, host.listener.port());
  Tchat& chat = windows.chat();
  chat.show();
  ASSERT_TRUE(host.waitForPeer());
  EXPECT_FALSE(windows.server().listening());
  EXPECT_FALSE(chat.findChild<QAction*>("StartGame1")->isEnabled());

  // The host's request names the slot; the answer echoes that slot, then the protocol version
  // text, then the user name, and the window adopts the slot.
  host.peer->send("CMD_sendlogininfo+3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !host.received.isEmpty(); }, 5000));
  EXPECT_EQ(host.received.first().toStdString(),
            "CMD_logininfo+3+" + std::string(protocol::kVersionText) + "+Bob");
  EXPECT_EQ(chat.shared().slot, 3);

  // Wrong case, no "+", an empty message: all ignored. A free text keeps its "+".
  host.peer->send("cmd_wrongversion+");
  host.peer->send("CMD_wrongversion");
  host.peer->send("");
  host.peer->send("CMD_havewrongversion+Zed+Ann");
  host.peer->send("CMD_wrongversion+");
  // The messages arrive in order and only the last two add lines, so reaching three lines means
  // the three ignored ones before them were handled too.
  ASSERT_TRUE(QTest::qWaitFor([&] { return chatLines(chat).size() == 3; }, 5000));
  EXPECT_EQ(chatLines(chat),
            (QStringList{"Loading Multi-player Game.. Please Wait.",
                         "Zed+Ann has a different version of the game then you.",
                         "You have a differnt version of the game then the host."}));

  // A number that does not convert stops that handler with a message; the next one still runs.
  host.peer->send("CMD_sendlogininfo+abc");
  host.peer->send("CMD_wrongversion+");
  // The fourth line comes from the wrongversion sent after the bad number, proving dispatch
  // carried on past the failed handler.
  ASSERT_TRUE(QTest::qWaitFor([&] { return chatLines(chat).size() == 4; }, 5000));
  QMessageBox* box = visibleBox(chat, "errorBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "'abc' is not a valid integer value");
  // The conversion failed before any assignment, so the slot from the earlier request remains.
  EXPECT_EQ(chat.shared().slot, 3);

  // The host closing the connection says so; the window closes once the user has read it.
  host.peer->close();
  QMessageBox* closedBox = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (closedBox = visibleBox(chat, "hostClosedBox")) != nullptr; }, 5000));
  EXPECT_EQ(closedBox->text(), "The game host closed the connection.");
  // The box is not modal, so events keep flowing and the window stays up until the box is
  // accepted.
  EXPECT_FALSE(closedBox->isModal());
  EXPECT_TRUE(chat.isVisible());
  closedBox->accept();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chat.isVisible(); }, 5000));
}

// The user closes the window before the host drops the connection; waiting for the socket's
// "Socket Closed" info (second signal argument) makes sure the drop was handled before checking
// that no box was ever created.
TEST(Tchat, AWindowItsUserClosedSaysNothingWhenTheConnectionEnds) {
  FakeHost host;
  TestWindows windows({"Bob", "127.0.0.1", "x"}, host.listener.port());
  Tchat& chat = windows.chat();
  QSignalSpy info(&chat.sock(), &net::LineSocket::info);
  chat.show();
  ASSERT_TRUE(host.waitForPeer());
  chat.close();
  host.peer->close();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !info.isEmpty() && info.last().at(1).toString() == "Socket Closed"; }, 5000));
  EXPECT_EQ(chat.findChild<QMessageBox*>("hostClosedBox"), nullptr);
}

TEST(Tchat, TheLoginNameCannotCutItsMessage) {
  FakeHost host;
  // The name carries a newline and a ÿ; each is sent as a blank, so "Zo", newline, "Ed" with ÿ
  // becomes "Zo  Ed" and cannot end the line early.
  TestWindows windows({QString::fromUtf8("Zo\u00ff\nEd"), "127.0.0.1", "x"}, host.listener.port());
  windows.chat().show();
  ASSERT_TRUE(host.waitForPeer());
  // Asked twice: the second answer arrives only after the whole of the first.
  host.peer->send("CMD_sendlogininfo+3");
  host.peer->send("CMD_sendlogininfo+3");
  ASSERT_TRUE(QTest::qWaitFor([&] { return host.received.size() >= 2; }, 5000));
  // Exactly two answers means the newline in the name produced no extra line; after dropping the
  // second, the first is compared whole.
  EXPECT_EQ(host.received.size(), 2);
  host.received.removeLast();
  EXPECT_EQ(host.received, QList<QByteArray>{"CMD_logininfo+3+" +
                                             QByteArray(protocol::kVersionText.data(),
                                                        protocol::kVersionText.size()) +
                                             "+Zo  Ed"});
}

// CMD_full shows the "Game is full" box; the window closes only once that box is accepted.
TEST(Tchat, GameIsFullClosesTheWindowOnceDismissed) {
  FakeHost host;
  TestWindows windows({"Bob", "127.0.0.1", "x"}, host.listener.port());
  windows.chat().show();
  ASSERT_TRUE(host.waitForPeer());
  host.peer->send("CMD_full+");
  QMessageBox* box = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (box = visibleBox(windows.chat(), "fullBox")); }, 5000));
  EXPECT_EQ(box->text(), "Game is full");
  EXPECT_TRUE(windows.chat().isVisible());
  box->accept();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !windows.chat().isVisible(); }, 5000));
}

TEST(Tchat, GameIsFullStaysUpWhenTheHostDropsTheConnectionRightAfter) {
  // The real host refuses a tenth connection this way: the notice, then the connection closed.
  FakeHost host;
  TestWindows windows({"Bob", "127.0.0.1", "x"}, host.listener.port());
  QSignalSpy info(&windows.chat().sock(), &net::LineSocket::info);
  windows.chat().show();
  ASSERT_TRUE(host.waitForPeer());
  host.peer->send("CMD_full+");
  host.peer->close();
  QMessageBox* box = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (box = visibleBox(windows.chat(), "fullBox")); }, 5000));
  const auto closed = [&] {
    return !info.isEmpty() && info.last().at(1).toString() == "Socket Closed";
  };
  // Waiting for the close to be handled puts the checks below after the dropped connection, not
  // before it.
  ASSERT_TRUE(QTest::qWaitFor(closed, 5000));
  EXPECT_TRUE(box->isVisible());
  // The reason the host gave wins over the plain "closed the connection".
  EXPECT_EQ(windows.chat().findChild<QMessageBox*>("hostClosedBox"), nullptr);
  EXPECT_TRUE(windows.chat().isVisible());
  box->accept();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !windows.chat().isVisible(); }, 5000));
}

// A port with no listener gives the refused case; a port that accepts nothing in time gives the
// timeout case, with the connect timeout cut to 300 ms to keep the test short while the expected
// wording stays as shown.
TEST(Tchat, AFailedConnectIsExplainedInTheChatAndTheWindowStaysOpen) {
  ClosedPort closed;
  HangingPort hanging;
  ASSERT_TRUE(hanging.ready());
  struct Case {
    quint16 port;
    const char* line;
  };
  for (const Case& c :
       {Case{closed.port(),
             "Could not connect to 127.0.0.1: connection refused. Check the address and that the "
             "host is running, then start again."},
        Case{hanging.port(),
             "Could not connect to 127.0.0.1: no answer within 15 seconds. Check the address and "
             "that the host is running, then start again."}}) {
    SCOPED_TRACE(c.line);
    TestWindows windows({"Bob", "127.0.0.1", "x"}, c.port);
    Tchat& chat = windows.chat();
    chat.sock().setConnectTimeout(300);
    QSignalSpy failed(&chat.sock(), &net::LineSocket::connectFailed);
    chat.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000));
    QCoreApplication::processEvents();  // whatever the failure left queued
    EXPECT_TRUE(chat.isVisible());
    EXPECT_EQ(chatLines(chat), (QStringList{"Loading Multi-player Game.. Please Wait.",
                                            QString::fromLatin1(c.line)}));
    EXPECT_EQ(lineColour(chat, 1), chat.shared().systemColour);
  }
}

// Another server already holds the port, so the hosting copy's bind fails; the error box is
// checked straight after show, with no wait, because it is already visible by then.
TEST(Tchat, APortInUseIsReportedAndHostingStops) {
  QTcpServer occupant;
  ASSERT_TRUE(occupant.listen(QHostAddress::AnyIPv4, 0));
  TestWindows hosting({"Ann", "x", "true"}, occupant.serverPort());
  hosting.chat().show();
  QMessageBox* box = visibleBox(hosting.chat(), "errorBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Listen - Error Binding Socket");
  EXPECT_EQ(chatLines(hosting.chat()).last(),
            QStringLiteral("Another program, perhaps another copy of this game, is already "
                           "hosting on port %1. Close it or join its game instead.")
                .arg(occupant.serverPort()));
  // After the failed bind hosting stops: Start stays disabled and the window's connection is not
  // opened.
  EXPECT_FALSE(hosting.chat().findChild<QAction*>("StartGame1")->isEnabled());
  EXPECT_FALSE(hosting.chat().sock().connected());
}

// The joiner resolves the host's address first; the lobby connection's hostFound is observed only
// after a successful lookup, and the reserved .invalid domain never resolves.
TEST(Tchat, AJoinerLooksTheHostUpBeforeItConnectsAndOpensTheLobbyConnection) {
  FakeHost host;
  struct Case {
    const char* address;
    bool found;
  };
  for (const Case& c : {Case{"localhost", true}, Case{"no-such-host.invalid", false}}) {
    SCOPED_TRACE(c.address);
    TestWindows joining({"Bob", QString::fromLatin1(c.address), "x"}, host.listener.port());
    QSignalSpy lobby(&joining.chat().Sock11(), &net::LineSocket::hostFound);
    joining.chat().show();
    // Still empty right after show: the lookup finishes later, from the event loop.
    EXPECT_TRUE(lobby.isEmpty());  // the window is up before the answer comes
    if (c.found) {
      ASSERT_TRUE(host.waitForPeer());
      EXPECT_EQ(lobby.size(), 1);
      continue;
    }
    QMessageBox* box = nullptr;
    const auto boxShown = [&] { return (box = visibleBox(joining.chat(), "errorBox")) != nullptr; };
    ASSERT_TRUE(QTest::qWaitFor(boxShown, 10000));
    EXPECT_EQ(box->text(), "Host Lookup - Could Not Find Host Entry");
    EXPECT_EQ(chatLines(joining.chat()).last(),
              "Could not connect to no-such-host.invalid: no computer by that name was found. "
              "Check the address, then start again.");
    // A failed lookup leaves the lobby connection unstarted and the game connection closed.
    EXPECT_TRUE(lobby.isEmpty());
    EXPECT_FALSE(joining.chat().sock().connected());
  }
}

// Moving and resizing the window, then triggering the menu item, brings back the fixed home frame.
TEST(Tchat, ResetScreenLocationRestoresTheHomeGeometry) {
  TestWindows windows({"Ann"}, 0);
  Tchat& chat = windows.chat();
  chat.show();
  chat.setGeometry(100, 120, 900, 640);
  chat.findChild<QAction*>("ResetScreenLocation1")->trigger();
  EXPECT_EQ(chat.frameGeometry(), QRect(3, 3, 771, 562));
}

}  // namespace

namespace {

// A solo start opens the download window centred on the available desktop area and flagged to stay
// on top.
TEST(Tchat, TheLobbyOfferStandsInTheMiddleOfTheDesktopAboveTheOthers) {
  TestWindows windows({}, 0);
  windows.chat().show();
  Tdownload& download = windows.download();
  ASSERT_TRUE(QTest::qWaitFor([&] { return download.isVisible(); }, 5000));
  EXPECT_EQ(download.frameGeometry().center(), download.screen()->availableGeometry().center());
  EXPECT_TRUE(download.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(download.windowTitle(), "Download The Wexa11 Lobby");
}

}  // namespace
