// The game host over real loopback connections: admission, login, relay and removal.
#include "host/server/tserver.h"
#include "loopback_user.h"
#include "net/line_socket.h"
#include "net/protocol.h"

#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <memory>
#include <vector>

namespace {

// A raw connection that reads its login request, may answer it, and then reads nothing more.
class SilentPeer {
 public:
  explicit SilentPeer(quint16 port) {
    // Qt reads no further than this, so the rest stays with the system and then with the host.
    socket_.setReadBufferSize(kLoginRequestSize);
    socket_.connectToHost(QHostAddress::LocalHost, port);
  }
  // Reads the login request; returns the slot it offers, 0 if none came.
  int waitForSlot() {
    if (!QTest::qWaitFor([&] { return socket_.bytesAvailable() >= kLoginRequestSize; }, 5000)) {
      return 0;
    }
    const QByteArray request = socket_.read(kLoginRequestSize);
    EXPECT_TRUE(request.startsWith("CMD_sendlogininfo+")) << request.toStdString();
    return request.mid(18, 1).toInt();
  }
  void logIn(int slot, const std::string& name) {
    socket_.write(QByteArray::fromStdString("CMD_logininfo+" + std::to_string(slot) + "+" +
                                            std::string(protocol::kVersionText) + "+" + name +
                                            "\xFF"));
  }
  quint16 localPort() const { return socket_.localPort(); }
  // Only while it reads nothing more than it was sent: a full buffer stops Qt noticing the close.
  bool waitForClose() {
    return QTest::qWaitFor([&] { return socket_.state() == QAbstractSocket::UnconnectedState; },
                           10000);
  }

 private:
  static constexpr qint64 kLoginRequestSize = sizeof "CMD_sendlogininfo+1";  // with its terminator
  QTcpSocket socket_;
};

class TServerTest : public ::testing::Test {
 protected:
  explicit TServerTest(TServer::Options options = {.port = 0, .dedicated = false, .seed = 7})
      : server_(options) {
    server_.startListening();
  }

  User& connect() {
    users_.push_back(std::make_unique<User>(server_.port()));
    return *users_.back();
  }
  User& logIn(const std::string& name,
              const std::string& version = std::string(protocol::kVersionText)) {
    User& user = connect();
    EXPECT_GT(user.logIn(name, version), 0);
    return user;
  }

  TServer server_;
  std::vector<std::unique_ptr<User>> users_;
};

TEST_F(TServerTest, LoginAnnouncesToAllAndListsTheOthersToTheNewcomer) {
  User& ann = logIn("Ann");
  ASSERT_TRUE(ann.waitFor(1));
  EXPECT_EQ(ann.take(), QList<QByteArray>{"CMD_newplayerinfo+1+Ann"});
  User& bob = logIn("Bob+Co");  // a name with "+" is kept whole
  ASSERT_TRUE(bob.waitFor(2));
  EXPECT_EQ(bob.take(),
            (QList<QByteArray>{"CMD_newplayerinfo+2+Bob+Co", "CMD_existingplayers+1+Ann"}));
  ASSERT_TRUE(ann.waitFor(1));
  EXPECT_EQ(ann.take(), QList<QByteArray>{"CMD_newplayerinfo+2+Bob+Co"});

  // A different version is admitted; the newcomer and the hosting slot are told.
  User& old = logIn("Old", "1.0.9");
  ASSERT_TRUE(old.waitFor(4));
  EXPECT_EQ(old.take(), (QList<QByteArray>{"CMD_newplayerinfo+3+Old", "CMD_existingplayers+1+Ann",
                                           "CMD_existingplayers+2+Bob+Co", "CMD_wrongversion+"}));
  ASSERT_TRUE(ann.waitFor(2));
  EXPECT_EQ(ann.take(), (QList<QByteArray>{"CMD_newplayerinfo+3+Old", "CMD_havewrongversion+Old"}));
  old.send("CMD_chat+3+hi|clBlack");
  EXPECT_EQ(bob.takeThrough("CMD_chat+Old chats: hi|clBlack"),
            (QList<QByteArray>{"CMD_newplayerinfo+3+Old", "CMD_chat+Old chats: hi|clBlack"}));
}

TEST_F(TServerTest, LowestFreeSlotIsReusedAndATenthConnectionIsTurnedAway) {
  std::vector<User*> users;
  for (int i = 1; i <= 9; ++i) users.push_back(&logIn("U" + std::to_string(i)));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(users[i]->slot(), i + 1);

  User& tenth = connect();
  ASSERT_TRUE(tenth.waitFor(1));
  EXPECT_EQ(tenth.take(), QList<QByteArray>{"CMD_full+"});
  EXPECT_TRUE(tenth.waitForClose());
  // The nine are undisturbed: they still chat.
  users[4]->send("CMD_chat+5+still here|clBlack");
  EXPECT_TRUE(users[8]->waitForMessage("CMD_chat+U5 chats: still here|clBlack"));

  // Slot 2 leaves; the others hear it, and the next newcomer takes seat 2.
  users_[1].reset();
  ASSERT_TRUE(users[0]->waitForMessage("CMD_playerdisconnected+2+U2"));
  User& next = connect();
  EXPECT_EQ(next.waitForSlot(), 2);
}

TEST_F(TServerTest, RemovalOnlyFromSlotOneAndForgedSendersIgnored) {
  User& ann = logIn("Ann");
  User& bob = logIn("Bob");
  User& cid = logIn("Cid");
  cid.send("CMD_chat+3+in|clBlack");
  for (User* user : {&ann, &bob, &cid}) {
    ASSERT_TRUE(user->waitForMessage("CMD_chat+Cid chats: in|clBlack"));
    user->take();
  }

  bob.send("CMD_kickhim+2+3+");           // not the host
  bob.send("CMD_kickhim+1+3+");           // pretends to be the host
  bob.send("CMD_chat+3+I am Cid|clRed");  // pretends to be Cid
  bob.send("CMD_chat+2+x|clBlack");
  EXPECT_EQ(cid.takeThrough("CMD_chat+Bob chats: x|clBlack"),
            QList<QByteArray>{"CMD_chat+Bob chats: x|clBlack"});
  EXPECT_FALSE(cid.closed());

  ann.send("CMD_kickhim+1+3+");
  EXPECT_TRUE(cid.waitForClose());
  ASSERT_TRUE(bob.waitFor(2));
  EXPECT_EQ(bob.take().last(), "CMD_playerdisconnected+3+Cid");
}

TEST_F(TServerTest, FloodingConnectionsAreClosedAndOthersStillServed) {
  QByteArray requests;
  for (int i = 0; i < 400; ++i) requests += QByteArray("CMD_chat+2+spam|clBlack\xFF", 24);
  const struct {
    const char* what;
    QByteArray bytes;
  } floods[] = {
      {"a message that never ends", QByteArray(70 * 1024, 'x')},
      {"more requests than may wait", requests},
  };
  User& ann = logIn("Ann");
  ASSERT_TRUE(ann.waitForMessage("CMD_newplayerinfo+1+Ann"));
  ann.take();
  for (const auto& f : floods) {
    QTcpSocket flood;
    flood.connectToHost(QHostAddress::LocalHost, server_.port());
    ASSERT_TRUE(flood.waitForConnected(5000)) << f.what;
    flood.write(f.bytes);
    flood.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return server_.connectionCount() == 1; }, 5000)) << f.what;
    // It never logged in, so nobody hears of its leaving; Ann is still served.
    ann.send("CMD_chat+1+ok|clBlack");
    EXPECT_EQ(ann.takeThrough("CMD_chat+Ann chats: ok|clBlack"),
              QList<QByteArray>{"CMD_chat+Ann chats: ok|clBlack"})
        << f.what;
  }
}

// A user who stops reading while the others chat on: the host closes it once a megabyte waits
// unsent for it, and the others hear of it leaving as of a hang-up and go on chatting.
TEST_F(TServerTest, PeerThatStopsReadingIsClosedAtTheOutputBound) {
  User& ann = logIn("Ann");
  User& bob = logIn("Bob");
  SilentPeer slow(server_.port());
  ASSERT_EQ(slow.waitForSlot(), 3);
  slow.logIn(3, "Slow");
  ASSERT_TRUE(bob.waitForMessage("CMD_newplayerinfo+3+Slow"));
  // On loopback the system would take megabytes for the silent peer before anything waited in the
  // host; with a small send buffer on the host's end the bound is reached within a few seconds.
  QTcpSocket* hostEnd = nullptr;
  for (QTcpSocket* socket : server_.findChildren<QTcpSocket*>()) {
    if (socket->peerPort() == slow.localPort()) hostEnd = socket;
  }
  ASSERT_NE(hostEnd, nullptr);
  const int sendBuffer = 16 * 1024;
  ASSERT_EQ(::setsockopt(int(hostEnd->socketDescriptor()), SOL_SOCKET, SO_SNDBUF, &sendBuffer,
                         sizeof sendBuffer),
            0);

  // Lines as long as a request may be, in batches well below the queue's bound, which is not
  // what must close the peer.
  constexpr int kBatch = 32;
  const std::string chat = "CMD_chat+1+" + std::string(4000, 'x') + "|clBlack";
  const QByteArray left = "CMD_playerdisconnected+3+Slow";
  bool gone = false;
  qsizetype bobHeard = 0;
  for (int batch = 0; batch < 100 && !gone; ++batch) {
    for (int line = 0; line < kBatch; ++line) ann.send(chat);
    ASSERT_TRUE(ann.waitFor(kBatch));
    gone = ann.take().contains(left);
    bobHeard += bob.take().count(left);
  }
  ASSERT_TRUE(gone);
  EXPECT_FALSE(server_.core().slot(3).connected);
  EXPECT_EQ(server_.connectionCount(), 2);

  ann.send("CMD_chat+1+still here|clBlack");
  ASSERT_TRUE(bob.waitForMessage("CMD_chat+Ann chats: still here|clBlack"));
  EXPECT_EQ(bobHeard + bob.take().count(left), 1);
}

class TServerLoginTime : public TServerTest {
 protected:
  TServerLoginTime()
      : TServerTest({.port = 0, .dedicated = false, .seed = 7, .loginTimeMs = kLoginTimeMs}) {}
  // Long enough for a user on a busy machine to log in, short enough to wait for.
  static constexpr int kLoginTimeMs = 2000;
};

TEST_F(TServerLoginTime, ConnectionThatNeverLogsInIsClosedAndItsSeatFreedQuietly) {
  User& ann = logIn("Ann");
  ASSERT_TRUE(ann.waitForMessage("CMD_newplayerinfo+1+Ann"));
  ann.take();
  SilentPeer mute(server_.port());
  ASSERT_EQ(mute.waitForSlot(), 2);
  EXPECT_TRUE(mute.waitForClose());
  EXPECT_TRUE(QTest::qWaitFor([&] { return server_.connectionCount() == 1; }, 5000));

  // The seat is free again, and Ann, logged in long before her own time was up, heard nothing.
  EXPECT_EQ(connect().waitForSlot(), 2);
  ann.send("CMD_chat+1+ok|clBlack");
  EXPECT_EQ(ann.takeThrough("CMD_chat+Ann chats: ok|clBlack"),
            QList<QByteArray>{"CMD_chat+Ann chats: ok|clBlack"});
}

// What the host sends while handling a request is with the system when the handling returns, not
// left for a later pass of the event loop: checked from inside that very return, with no event
// loop running in between.
TEST_F(TServerTest, AnAnswerHasLeftWhenItsRequestIsHandled) {
  QTcpSocket ann;
  ann.connectToHost(QHostAddress::LocalHost, server_.port());
  QByteArray got;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (got += ann.readAll()).endsWith('\xFF'); }, 5000));
  const std::string slot = got.mid(18).chopped(1).toStdString();  // CMD_sendlogininfo+N
  ann.write(QByteArray::fromStdString("CMD_logininfo+" + slot + "+" +
                                      std::string(protocol::kVersionText) + "+Ann\xFF"));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return (got += ann.readAll()).contains("CMD_newplayerinfo"); }, 5000));

  QByteArray heardAtOnce;
  QObject::connect(&server_, &TServer::requestHandled, [&](int, const QByteArray& request) {
    if (!request.startsWith("CMD_chat")) return;
    if (ann.waitForReadyRead(5000)) heardAtOnce = ann.readAll();
  });
  ann.write(QByteArray::fromStdString("CMD_chat+" + slot + "+now|clBlack\xFF"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !heardAtOnce.isEmpty(); }, 10000));
  EXPECT_EQ(heardAtOnce, "CMD_chat+Ann chats: now|clBlack\xFF");
}

}  // namespace
