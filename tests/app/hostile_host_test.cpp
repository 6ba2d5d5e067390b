// A game host that attacks the window it serves, over real loopback: markup in names, a message
// that never ends, a flood of malformed notices, and a host that stops reading.
#include "app/app_windows.h"
#include "app/fake_host.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "app/test_windows.h"
#include "chat/chat_entry.h"
#include "chat/tspylist.h"
#include "net/protocol.h"
#include "net/wire_codec.h"
#include "tally/ttallylist.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kMarkupName = QStringLiteral(R"(<h1>HUGE</h1><img src="/some/local/file.png">)");

QList<QMessageBox*> openBoxes(const Tchat& chat, const char* name) {
  QList<QMessageBox*> open;
  for (QMessageBox* box : chat.findChildren<QMessageBox*>(QString::fromLatin1(name))) {
    if (box->isVisible()) open << box;
  }
  return open;
}

QMessageBox* waitForBox(const Tchat& chat, const char* name) {
  QMessageBox* box = nullptr;
  const auto shown = [&] { return (box = openBoxes(chat, name).value(0)) != nullptr; };
  return QTest::qWaitFor(shown, 5000) ? box : nullptr;
}

// A joining window and the stand-in host that serves it.
class HostileHost : public ::testing::Test {
 protected:
  void join(int slot) {
    windows.chat().show();
    ASSERT_TRUE(host.waitForPeer());
    send("CMD_sendlogininfo+" + QByteArray::number(slot));
    ASSERT_TRUE(syncedWithHost());
  }
  void send(const QByteArray& message) { host.peer->send(message.toStdString()); }
  // A chat line from the host: once it shows, everything the host sent before was handled.
  bool syncedWithHost() {
    const QByteArray mark = "sync " + QByteArray::number(++syncs);
    send("CMD_chat+" + mark);
    return waitFor([&] { return chatLines(chat()).last() == QString::fromLatin1(mark); });
  }
  Tchat& chat() { return windows.chat(); }

  FakeHost host;
  TestWindows windows{{"Bob", "127.0.0.1", "x"}, host.listener.port()};
  int syncs = 0;
};

TEST_F(HostileHost, MarkupInANameShowsLiterallyWhereverTheNameGoes) {
  join(1);
  const QByteArray name = kMarkupName.toLatin1();
  // In this order: the seat is taken, has its turn, wins, and its player leaves.
  const struct {
    const char* what;
    QByteArray notice;
    const char* label;
    QString shown;
  } places[] = {
      {"seat label", "CMD_newplayerinfo+3+" + name, "label_playername3", kMarkupName},
      {"turn line", "CMD_nextplayer+3+1+", "label_status", kMarkupName + "'s turn."},
      {"winner text", "CMD_winner+3+", "label_log", kMarkupName + " has Won the Game!"},
      {"bot take-over panel", "CMD_playerdisconnected+3+" + name, "label_bottakeover", kMarkupName},
  };
  for (const auto& place : places) {
    SCOPED_TRACE(place.what);
    send(place.notice);
    ASSERT_TRUE(syncedWithHost());
    auto* label = chat().findChild<QLabel*>(QString::fromLatin1(place.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), place.shown);
  }
  EXPECT_TRUE(chat().findChild<QWidget*>("panel_bottakeover")->isVisible());

  // List entries are plain text by nature: the name is there as it came.
  send("CMD_newplayerinfo+6+" + name);
  ASSERT_TRUE(syncedWithHost());
  EXPECT_EQ(windows.spyList().entries(), QStringList{"6: " + kMarkupName});

  // A number field that quotes markup in its error text.
  send("CMD_nextplayer+" + name + "+1+");
  QMessageBox* error = waitForBox(chat(), "errorBox");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->textFormat(), Qt::PlainText);
  EXPECT_EQ(error->text(), "'" + kMarkupName + "' is not a valid integer value");
}

TEST_F(HostileHost, MarkupInANameShowsLiterallyInTheTally) {
  join(1);
  send("CMD_newplayerinfo+2+" + kMarkupName.toLatin1());
  ASSERT_TRUE(syncedWithHost());
  chat().findChild<QAction*>("ViewTally1")->trigger();
  Ttallylist& tally = windows.tally();
  auto* checklist = tally.findChild<QListWidget*>("checklist");
  ASSERT_EQ(checklist->count(), 1);
  EXPECT_EQ(checklist->item(0)->text(), kMarkupName);
  checklist->item(0)->setCheckState(Qt::Checked);  // follows the player
  auto* followed = tally.findChild<QListWidget*>("listbox_tally");
  ASSERT_EQ(followed->count(), 1);
  followed->setCurrentRow(0);
  for (const auto& [label, shown] : {std::pair{"label_hisname", kMarkupName + " Wins:"},
                                     std::pair{"label_hisnametop", kMarkupName + "'s Tally"}}) {
    SCOPED_TRACE(label);
    auto* widget = tally.findChild<QLabel*>(QString::fromLatin1(label));
    EXPECT_EQ(widget->textFormat(), Qt::PlainText);
    EXPECT_EQ(widget->text(), shown);
  }
  followed->item(0)->setCheckState(Qt::Unchecked);  // asks before the tally goes
  auto* confirm = tally.findChild<QMessageBox*>("confirmBox");
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->textFormat(), Qt::PlainText);
  EXPECT_TRUE(confirm->text().contains(kMarkupName));
}

TEST_F(HostileHost, AFloodOfMalformedNoticesOpensOneBoxAndIsCountedInTheChat) {
  const struct {
    int notices;
    QString line;  // after the box is dismissed; empty: none
  } cases[] = {
      {1, QString()},
      {2, "1 more message could not be read."},
      {50, "49 more messages could not be read."},
  };
  join(3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notices);
    send("CMD_sendlogininfo+first");
    for (int n = 1; n < c.notices; ++n) send("CMD_sendlogininfo+abc");
    ASSERT_TRUE(syncedWithHost());
    const QList<QMessageBox*> boxes = openBoxes(chat(), "errorBox");
    ASSERT_EQ(boxes.size(), 1);
    // The first error is shown as it always was.
    EXPECT_EQ(boxes.front()->text(), "'first' is not a valid integer value");
    const QStringList before = chatLines(chat());
    boxes.front()->accept();
    if (c.line.isEmpty()) {
      ASSERT_TRUE(syncedWithHost());
      EXPECT_EQ(chatLines(chat()).size(), before.size() + 1);  // the sync line alone
      continue;
    }
    ASSERT_EQ(chatLines(chat()).size(), before.size() + 1);
    EXPECT_EQ(chatLines(chat()).last(), c.line);
    EXPECT_EQ(lineColour(chat(), static_cast<int>(before.size())), chat().shared().systemColour);
  }
  EXPECT_EQ(chat().shared().slot, 3);
}

// A host that writes bytes as the test gives them and reads nothing at all.
class DeafHost {
 public:
  DeafHost() {
    listener_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
      peer_ = listener_.nextPendingConnection();
      // Qt takes one byte off the network and no more, since nobody reads it.
      peer_->setReadBufferSize(1);
    });
  }
  quint16 port() const { return listener_.serverPort(); }
  bool waitForPeer() {
    return QTest::qWaitFor([this] { return peer_ != nullptr; }, 5000);
  }
  void write(const QByteArray& bytes) { peer_->write(bytes); }
  void send(std::string_view message) { write(QByteArray::fromStdString(wire::frame(message))); }

 private:
  QTcpServer listener_;
  QPointer<QTcpSocket> peer_;
};

// The overflow box is up and the window stays open behind it until the user has read it.
void expectClosingOnDismissal(Tchat& chat, const QString& text) {
  QMessageBox* box = waitForBox(chat, "overflowBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), text);
  EXPECT_FALSE(box->isModal());
  EXPECT_FALSE(chat.sock().connected());
  EXPECT_TRUE(chat.isVisible());
  EXPECT_TRUE(openBoxes(chat, "errorBox").isEmpty());
  box->accept();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !chat.isVisible(); }, 5000));
}

TEST(HostileHostBounds, AMessageThatNeverEndsClosesTheConnectionWithABox) {
  DeafHost host;
  TestWindows windows({"Bob", "127.0.0.1", "x"}, host.port());
  windows.chat().show();
  ASSERT_TRUE(host.waitForPeer());
  host.write(QByteArray(70 * 1024, 'x'));
  expectClosingOnDismissal(
      windows.chat(), "The game host sent a message that is too long; the connection was closed.");
}

TEST(HostileHostBounds, AHostThatStopsReadingIsDroppedWithOneBox) {
  DeafHost host;
  TestWindows windows({"Bob", "127.0.0.1", "x"}, host.port());
  Tchat& chat = windows.chat();
  chat.show();
  ASSERT_TRUE(host.waitForPeer());
  host.send("CMD_sendlogininfo+3");
  ASSERT_TRUE(waitFor([&] { return chat.shared().loggedIn; }));

  // Long lines until the bound is passed, the whole bound and what the system buffers being far
  // below this many. Two lines a round: the second may go out after the drop, before its report.
  const QString line(30000, u'a');
  const auto chatLine = [&] {
    chat.mychat()->setText(line);
    QTest::keyClick(chat.mychat(), Qt::Key_Return);
  };
  for (int round = 0; round < 1000 && openBoxes(chat, "overflowBox").isEmpty(); ++round) {
    chatLine();
    chatLine();
    QCoreApplication::processEvents();
  }
  chatLine();  // after the report: the connection is known to be gone
  expectClosingOnDismissal(chat, "The game host stopped reading; the connection was closed.");
}

TEST(HostileHostBounds, ASendWithoutAnyConnectionIsStillReported) {
  TestWindows windows({"Bob"}, 0);  // one parameter: the window never connects
  Tchat& chat = windows.chat();
  chat.show();
  QTest::mouseClick(chat.findChild<QWidget*>("b_phrase1"), Qt::LeftButton);
  QMessageBox* box = waitForBox(chat, "errorBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Send - Socket Not Connected");
}

}  // namespace
