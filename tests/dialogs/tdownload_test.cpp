// The lobby download window against a real web server on loopback: progress, failures, stop,
// the installer's start and the two other ways on.
#include "dialogs/tdownload.h"

#include "dialogs/web_server.h"
#include "support/closed_port.h"
#include "support/shown_tooltip.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The parameters every installer start must carry. The shell script case below echoes them back to
// check the real start.
const QStringList kInstallerParameters{"/SP-", "/silent", "/noicons"};

struct Start {
  QString program;
  QStringList arguments;
  // Taken when start is called, so it shows whether the file was already runnable at that moment.
  bool executable;
};

// Each test gets a fresh temporary folder, a web server on loopback and a window wired to both.
// start and findLobby are replaced by recording lambdas. Members are built in declaration order,
// so the folder and the server exist before the window, and the spy is built after the window it
// watches.
struct DownloadFixture : ::testing::Test {
  QTemporaryDir folder;
  WebServer server;
  Tdownload window;
  std::vector<Start> started;
  bool startWorks = true;
  std::optional<QString> lobby;
  QSignalSpy exits{&window, &Tdownload::exitWanted};

  DownloadFixture() { useAddress(server.address()); }

  // An empty folder argument means the fixture's temporary folder. start records its call and
  // returns startWorks. findLobby returns whatever lobby holds when it is called, so a test can
  // change it between clicks.
  void useAddress(const QUrl& address, const QString& into = {}) {
    window.setOutside(
        {.address = address,
         .folder = into.isEmpty() ? folder.path() : into,
         .start =
             [this](const QString& program, const QStringList& arguments) {
               started.push_back({program, arguments, QFileInfo(program).isExecutable()});
               return startWorks;
             },
         .findLobby = [this] { return lobby; }});
  }

  QString text(const char* name) const {
    return window.findChild<QLabel*>(QLatin1String(name))->text();
  }
  QPushButton* button(const char* name) const {
    return window.findChild<QPushButton*>(QLatin1String(name));
  }
  void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  // Polls for up to ten seconds, then checks again so a timeout reports the last text. Returning
  // whether the text was seen lets callers stop with ASSERT.
  bool waitForText(const char* name, const QString& expected) {
    const bool seen = QTest::qWaitFor([&] { return text(name) == expected; }, 10000);
    EXPECT_EQ(text(name), expected) << name;
    return seen;
  }
  bool waitUntilIdle() {
    // The tests take an enabled get button as the sign that an attempt has ended.
    return QTest::qWaitFor([&] { return button("getbutton")->isEnabled(); }, 10000);
  }
  QMessageBox* shownBox() const {
    // Only a visible box counts, so a box closed in an earlier case is ignored.
    for (auto* box : window.findChildren<QMessageBox*>(QStringLiteral("messageBox"))) {
      if (box->isVisible()) return box;
    }
    return nullptr;
  }
  QString installerPath() const { return folder.filePath(QStringLiteral("dorsetup.exe")); }
  QByteArray installerBytes() const {
    QFile file(installerPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(DownloadFixture, ACompleteDownloadShowsItsProgressAndStartsTheInstaller) {
  window.show();
  // Stopping before any download only says so; the next download starts afresh.
  click("abortbutton");
  // Stopping before any download still sets the failed state and its texts.
  EXPECT_EQ(text("infolabel"), "Download has been aborted.");
  EXPECT_EQ(text("infolabel3"), "Download Aborted");
  EXPECT_EQ(window.state(), Tdownload::Failed);

  click("getbutton");
  ASSERT_TRUE(server.waitForRequests(1));
  const QByteArray request = server.requests().front();
  // The request line and three headers are checked exactly as the window sends them.
  EXPECT_TRUE(request.startsWith("GET /lobby/dorsetup.exe HTTP/1.1\r\n")) << request.data();
  for (const char* field : {"\r\nUser-Agent: Mozilla/3.0 (compatible)",
                            "\r\nAccept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*",
                            "\r\nAccept-Encoding: identity"}) {
    EXPECT_TRUE(request.contains(field)) << field;
  }
  EXPECT_EQ(window.state(), Tdownload::Running);
  EXPECT_FALSE(button("getbutton")->isEnabled());
  EXPECT_TRUE(button("abortbutton")->isEnabled());

  // Ten bytes of script line plus 2990 bytes of filler make 3000.
  const QByteArray body = QByteArray("#!/bin/sh\n") + QByteArray(2990, 'x');
  // Three header lines: Content-Length, Content-Type and Connection.
  server.send(responseHead("200 OK", {lengthHeader(body.size()), "Content-Type: text/plain"}));
  // "Loading..." appears once the response head arrives, before any of the body.
  ASSERT_TRUE(waitForText("infolabel", "Loading..."));
  EXPECT_EQ(text("infolabel3"), "Downloading: dorsetup.exe");
  server.send(body.left(1000));
  ASSERT_TRUE(waitForText("infolabel", "1000 bytes"));
  server.send(body.mid(1000));
  // Closing the connection ends the body, which completes the download.
  server.close();

  ASSERT_TRUE(QTest::qWaitFor([&] { return !started.empty(); }, 10000));
  EXPECT_EQ(text("infolabel"), "Received 3000 bytes");
  EXPECT_EQ(text("infolabel3"), "Installing");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].program, installerPath());
  EXPECT_EQ(started[0].arguments, kInstallerParameters);
  EXPECT_TRUE(started[0].executable);
  EXPECT_EQ(installerBytes(), body);
  // A successful installer start asks the application to exit once. Both buttons go back to their
  // idle state.
  EXPECT_EQ(exits.count(), 1);
  EXPECT_TRUE(button("getbutton")->isEnabled());
  EXPECT_FALSE(button("abortbutton")->isEnabled());
}

TEST_F(DownloadFixture, AFailedRequestInstallsNothing) {
  // The body is a runnable script, so starting any failed download would show up in started.
  const QByteArray page = "#!/bin/sh\necho this page must never run\n";
  const struct {
    const char* what;
    QByteArray response;
  } cases[] = {
      {"not found", responseHead("404 Not Found", {lengthHeader(page.size())}) + page},
      {"server error",
       responseHead("500 Internal Server Error", {lengthHeader(page.size())}) + page},
      {"body shorter than announced", responseHead("200 OK", {lengthHeader(1000)}) + page},
      {"chunked body cut off", responseHead("200 OK", {"Transfer-Encoding: chunked"}) +
                                   QByteArray::number(page.size(), 16) + "\r\n" + page},
      {"garbage instead of HTTP", "no web server here\r\n\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Serves this canned response to the next request, so the loop needs no manual sending.
    server.answerWith(c.response);
    click("getbutton");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(text("infolabel"), "Download Aborted");
    EXPECT_EQ(window.state(), Tdownload::Failed);
    EXPECT_FALSE(button("abortbutton")->isEnabled());
  }
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(exits.count(), 0);
  EXPECT_EQ(shownBox(), nullptr);
}

TEST_F(DownloadFixture, TheServersOwnWordsInTheFailureShowLiterally) {
  // The reason phrase holds markup. The tooltip must show it as plain characters at its end.
  const QByteArray reason = R"(<h1>HUGE</h1><img src="/some/local/file.png">)";
  server.answerWith(responseHead("404 " + reason, {lengthHeader(0)}));
  click("getbutton");
  ASSERT_TRUE(waitUntilIdle());
  const QString tip = window.findChild<QLabel*>("infolabel")->toolTip();
  EXPECT_TRUE(shownToolTip(tip).endsWith(QString::fromLatin1(reason))) << tip.toStdString();
}

TEST_F(DownloadFixture, NoServerAtTheAddressIsAFailedDownload) {
  // A port with nothing listening on it, so the connection is refused.
  ClosedPort closed;
  useAddress(QUrl(QStringLiteral("http://127.0.0.1:%1/lobby/dorsetup.exe").arg(closed.port())));
  click("getbutton");
  ASSERT_TRUE(waitUntilIdle());
  EXPECT_EQ(text("infolabel"), "Download Aborted");
  // A refused connection never reaches the downloading stage.
  EXPECT_FALSE(text("infolabel3").startsWith("Downloading"));
  EXPECT_TRUE(started.empty());
}

TEST_F(DownloadFixture, StopDuringASlowTransferEndsItAndInstallsNothing) {
  click("getbutton");
  ASSERT_TRUE(server.waitForRequests(1));
  // Announces 100000 bytes but sends only 500, so the transfer stays open until stopped.
  server.send(responseHead("200 OK", {lengthHeader(100000)}) + QByteArray(500, 'x'));
  ASSERT_TRUE(waitForText("infolabel", "500 bytes"));

  click("abortbutton");
  ASSERT_TRUE(waitUntilIdle());
  EXPECT_EQ(text("infolabel"), "Download Aborted");
  EXPECT_EQ(text("infolabel3"), "Download Aborted");
  EXPECT_EQ(window.state(), Tdownload::Failed);
  EXPECT_FALSE(button("abortbutton")->isEnabled());
  // Stopping also drops the connection, which the server sees as the client leaving.
  EXPECT_TRUE(server.waitForClientToLeave());
  EXPECT_TRUE(started.empty());
}

TEST_F(DownloadFixture, ASecondAttemptStartsFromAnEmptyFile) {
  // Only 3000 of the 5000 announced bytes arrive, so the attempt fails with a partial file.
  server.answerWith(responseHead("200 OK", {lengthHeader(5000)}) + QByteArray(3000, 'x'));
  click("getbutton");
  ASSERT_TRUE(waitUntilIdle());
  EXPECT_EQ(window.state(), Tdownload::Failed);
  EXPECT_EQ(installerBytes().size(), 3000);  // what arrived stays until the next attempt

  const QByteArray installer = "#!/bin/sh\n";
  server.answerWith(responseHead("200 OK", {lengthHeader(installer.size())}) + installer);
  click("getbutton");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !started.empty(); }, 10000));
  // The 10-byte installer replaces the 3000 partial bytes instead of being added to them.
  EXPECT_EQ(installerBytes(), installer);
  EXPECT_EQ(text("infolabel"), "Received 10 bytes");
}

TEST_F(DownloadFixture, AFileThatCannotBeWrittenIsAFailedDownload) {
  // A full disk: the installer's name leads to a device where every write fails.
  if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // The installer's file name becomes a link to /dev/full, where every write fails.
  ASSERT_TRUE(QFile::link("/dev/full", installerPath()));
  server.answerWith(responseHead("200 OK", {lengthHeader(4000)}) + QByteArray(4000, 'x'));
  click("getbutton");
  ASSERT_TRUE(waitUntilIdle());
  EXPECT_EQ(text("infolabel"), "Download Aborted");
  EXPECT_TRUE(started.empty());
}

TEST_F(DownloadFixture, AFileThatCannotBeCreatedIsShownWithItsErrorText) {
  // The folder does not exist, so the installer file cannot be created. Opening the same path here
  // gives the error text the window must show.
  const QString missing = folder.filePath(QStringLiteral("missing"));
  useAddress(server.address(), missing);
  QFile expected(QDir(missing).filePath(QStringLiteral("dorsetup.exe")));
  ASSERT_FALSE(expected.open(QIODevice::WriteOnly));

  window.show();
  click("getbutton");
  QMessageBox* box = shownBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), expected.errorString());
  // Nothing else happens: no request, no progress, the button stays as it was.
  EXPECT_TRUE(button("getbutton")->isEnabled());
  EXPECT_EQ(text("infolabel"), "");
  // The file is opened before any request is made, so a failed open stops everything.
  EXPECT_TRUE(server.requests().isEmpty());
}

// The real start: a script runs detached with the parameters; a Windows installer does not.
TEST_F(DownloadFixture, TheInstallerRunsDetachedOrTheFailureIsShown) {
  const QString ran = folder.filePath(QStringLiteral("ran.txt"));
  const struct {
    const char* what;
    QByteArray installer;
    bool runs;
  } cases[] = {
      {"shell script", "#!/bin/sh\necho \"$@\" > '" + ran.toUtf8() + "'\n", true},
      {"windows installer", "MZ\x90\x01\x03 not for this system", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    exits.clear();
    // This outside holds only an address and a folder, so the fixture's recording start is not
    // used and the installer is really started.
    window.setOutside({.address = server.address(), .folder = folder.path()});
    server.answerWith(responseHead("200 OK", {lengthHeader(c.installer.size())}) + c.installer);
    click("getbutton");
    // Waits for whichever ending comes: an exit request or an error box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return exits.count() > 0 || shownBox(); }, 10000));
    EXPECT_EQ(text("infolabel3"), "Installing");
    if (c.runs) {
      EXPECT_EQ(exits.count(), 1);
      ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(ran).size() > 0; }, 10000));
      QFile arguments(ran);
      ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
      // The shell joins "$@" with single spaces, so the three parameters arrive in order.
      EXPECT_EQ(arguments.readAll(), "/SP- /silent /noicons\n");
    } else {
      ASSERT_NE(shownBox(), nullptr);
      // A file that cannot run here gives the generic error box and no exit.
      EXPECT_EQ(shownBox()->text(), "An Error has Occurred.");
      EXPECT_EQ(exits.count(), 0);
    }
  }
}

TEST_F(DownloadFixture, PlaySoloHidesAndPlayWithOthersStartsTheLobbyOrExplains) {
  window.show();
  // Button1 plays alone: it only hides the window.
  click("Button1");
  EXPECT_FALSE(window.isVisible());

  const QString lobbyPath = folder.filePath(QStringLiteral("wexa11-lobby"));
  const struct {
    const char* what;
    std::optional<QString> lobby;
    bool startWorks;
    bool ends;
  } cases[] = {
      {"installed", lobbyPath, true, true},
      {"not installed", std::nullopt, true, false},
      {"installed but will not start", lobbyPath, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lobby = c.lobby;
    startWorks = c.startWorks;
    started.clear();
    exits.clear();
    window.show();
    // Button2 starts the found lobby with no arguments. It asks to exit only when that start
    // succeeds; otherwise an explaining box appears.
    click("Button2");
    EXPECT_EQ(exits.count(), c.ends ? 1 : 0);
    EXPECT_EQ(started.size(), c.lobby ? 1u : 0u);
    if (c.lobby) {
      EXPECT_EQ(started[0].program, lobbyPath);
      EXPECT_TRUE(started[0].arguments.isEmpty());
    }
    QMessageBox* box = shownBox();
    if (c.ends) {
      EXPECT_EQ(box, nullptr);
    } else {
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(),
                "Please close the game and open the Wexa11 Lobby using the icon on your desktop "
                "or using the your Window's start-up menu.");
      // Closed so that the next case finds only its own box.
      box->close();
    }
  }
}

TEST_F(DownloadFixture, TheKeyboardAloneStartsTheDownload) {
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // The get button has the focus when the window opens.
  EXPECT_EQ(QApplication::focusWidget(), button("getbutton"));
  // Panel by panel: left, right top, right bottom, and round again.
  for (const char* next : {"abortbutton", "Button1", "Button2", "getbutton"}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(next)) << next;
  }
  // Space presses the focused get button, which must send a request.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(server.waitForRequests(1));
}

}  // namespace
