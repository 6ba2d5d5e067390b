// The game host over real loopback connections: admission, login, relay and removal.
#include "host/server/tserver.h"
#include "net/line_socket.h"
#include "net/protocol.h"

#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One user's connection to the host, recording everything it receives.
class User {
 public:
  explicit User(quint16 port) {
    QObject::connect(&socket_, &net::LineSocket::messageRead,
                     [this](const QByteArray& message) { received_.append(message); });
    QObject::connect(&socket_, &net::LineSocket::info, [this](int, const QString& text) {
      if (text == "Socket Closed") closed_ = true;
    });
    socket_.setHostName(QStringLiteral("127.0.0.1"));
    socket_.setPort(port);
    socket_.open();
  }

  // Waits for the login request and answers it.
  int logIn(const std::string& name,
            const std::string& version = std::string(protocol::kVersionText)) {
    if (!waitFor(1)) return 0;
    const QByteArray request = received_.takeFirst();
    EXPECT_TRUE(request.startsWith("CMD_sendlogininfo+")) << request.toStdString();
    slot_ = request.mid(18).toInt();
    send("CMD_logininfo+" + std::to_string(slot_) + "+" + version + "+" + name);
    return slot_;
  }
  int waitForSlot() {
    if (!waitFor(1)) return 0;
    return received_.takeFirst().mid(18).toInt();
  }

  void send(const std::string& message) { socket_.send(message); }
  bool waitFor(int count) {
    return QTest::qWaitFor([&] { return received_.size() >= count; }, 5000);
  }
  // Everything received so far, emptying the record.
  QList<QByteArray> take() { return std::exchange(received_, {}); }
  // Everything received up to and including `last`, once it has arrived. What the host sent
  // before it has arrived too: one connection keeps its order.
  QList<QByteArray> takeThrough(const QByteArray& last) {
    if (!waitForMessage(last)) return take();
    const qsizetype end = received_.indexOf(last) + 1;
    QList<QByteArray> taken = received_.mid(0, end);
    received_.remove(0, end);
    return taken;
  }
  // Waits until the message has arrived; true if it did.
  bool waitForMessage(const QByteArray& message) {
    return QTest::qWaitFor([&] { return received_.contains(message); }, 5000);
  }
  bool waitForClose() {
    return QTest::qWaitFor([&] { return closed_; }, 5000);
  }
  bool closed() const { return closed_; }
  int slot() const { return slot_; }

 private:
  net::LineSocket socket_;
  QList<QByteArray> received_;
  bool closed_ = false;
  int slot_ = 0;
};

class TServerTest : public ::testing::Test {
 protected:
  TServerTest() : server_(TServer::Options{.port = 0, .dedicated = false, .seed = 7}) {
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

}  // namespace
