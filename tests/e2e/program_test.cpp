// Starts the real program and talks to it over loopback on the game port.
#include "net/line_socket.h"
#include "net/protocol.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// One copy of the program, with a runtime folder of its own unless it shares one on purpose.
class Program {
 public:
  explicit Program(const QStringList& params, const QString& runtime = {})
      : runtime_(runtime.isEmpty() ? ownRuntime_.path() : runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QStringLiteral(RELLODAN_BIN), params);
    EXPECT_TRUE(process_.waitForStarted(10000));
  }
  ~Program() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(5000);
    }
  }
  const QString& runtime() const { return runtime_; }
  bool running() const { return process_.state() == QProcess::Running; }
  // Asks the copy to come forward, as a second start does, and waits for its answer. The copy
  // answers from its event loop, so by then its start-up, hosting included, is complete.
  bool waitUntilServing() const {
    const QString guard = runtime_ + QStringLiteral("/duvi38");
    return QTest::qWaitFor(
        [&] {
          QLocalSocket caller;
          caller.connectToServer(guard);
          if (!caller.waitForConnected(1000)) return false;
          caller.write("activate");
          return caller.waitForDisconnected(5000);
        },
        10000);
  }
  bool waitForExit(int ms) { return process_.waitForFinished(ms); }
  int exitCode() const { return process_.exitCode(); }

 private:
  QTemporaryDir ownRuntime_;
  QString runtime_;
  QProcess process_;
};

// Every message a socket receives, from the moment it is watched.
class Inbox {
 public:
  explicit Inbox(net::LineSocket& socket) {
    QObject::connect(&socket, &net::LineSocket::messageRead,
                     [this](const QByteArray& message) { messages_.append(message); });
  }
  // Waits until `count` messages have arrived and hands them over.
  QList<QByteArray> take(int count) {
    static_cast<void>(QTest::qWaitFor([&] { return messages_.size() >= count; }, 10000));
    QList<QByteArray> taken = messages_.mid(0, count);
    messages_.remove(0, taken.size());
    return taken;
  }

 private:
  QList<QByteArray> messages_;
};

// A client of the program's game host, connected once the program listens.
struct Client {
  std::unique_ptr<net::LineSocket> socket = std::make_unique<net::LineSocket>();
  Inbox inbox{*socket};
};

std::unique_ptr<Client> connectToTheGamePort() {
  auto client = std::make_unique<Client>();
  net::LineSocket& socket = *client->socket;
  socket.setHostName(QStringLiteral("127.0.0.1"));
  socket.setPort(protocol::kGamePort);
  socket.open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return socket.connected(); }, 5000)) << "nobody listens";
  return client;
}

TEST(Program, SoloGameHostsOnTheGamePortWithItsOwnWindowAsSlotOne) {
  Program solo({});
  ASSERT_TRUE(solo.waitUntilServing());
  auto client = connectToTheGamePort();
  const QList<QByteArray> login = client->inbox.take(1);
  ASSERT_EQ(login.size(), 1);
  // The window connected first, so this client is the second connection.
  EXPECT_EQ(login.first(), "CMD_sendlogininfo+2");
  client->socket->send("CMD_logininfo+2+" + std::string(protocol::kVersionText) + "+Probe");
  // Slot 1 is the window, logged in as "You": we hear of it either as an existing player or, when
  // its login came after our connection, as a newcomer.
  const QList<QByteArray> roll = client->inbox.take(2);
  ASSERT_EQ(roll.size(), 2);
  EXPECT_TRUE(roll.contains("CMD_newplayerinfo+2+Probe"));
  EXPECT_TRUE(roll.contains("CMD_existingplayers+1+You") ||
              roll.contains("CMD_newplayerinfo+1+You"))
      << roll.join(' ').toStdString();
  EXPECT_TRUE(solo.running());
}

TEST(Program, TwoParametersLeaveTheWindowIdle) {
  Program idle({QStringLiteral("Ann"), QStringLiteral("127.0.0.1")});
  ASSERT_TRUE(idle.waitUntilServing());
  EXPECT_TRUE(idle.running());
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, protocol::kGamePort);
  EXPECT_FALSE(probe.waitForConnected(500));
}

TEST(Program, SecondStartHandsOverToTheFirstAndEnds) {
  Program first({QStringLiteral("Ann"), QStringLiteral("127.0.0.1")});
  ASSERT_TRUE(first.waitUntilServing());
  Program second({}, first.runtime());
  ASSERT_TRUE(second.waitForExit(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(first.running());
  // The second copy never hosted: nothing listens on the game port.
  QTcpSocket probe;
  probe.connectToHost(QHostAddress::LocalHost, protocol::kGamePort);
  EXPECT_FALSE(probe.waitForConnected(500));
}

TEST(Program, JoinerAnswersTheLoginAndWaitsForItsUserWhenTheHostCloses) {
  net::LineSocket host;
  host.setPort(protocol::kGamePort);
  host.setListen();
  net::LineSocket* joined = nullptr;
  QObject::connect(&host, &net::LineSocket::acceptPending, [&] { joined = host.accept(&host); });

  Program joiner({QStringLiteral("Bob"), QStringLiteral("127.0.0.1"), QStringLiteral("TRUE")});
  ASSERT_TRUE(QTest::qWaitFor([&] { return joined != nullptr; }, 10000));
  Inbox inbox(*joined);
  joined->send("CMD_sendlogininfo+3");
  const QList<QByteArray> answer = inbox.take(1);
  ASSERT_EQ(answer.size(), 1);
  EXPECT_EQ(answer.first().toStdString(),
            "CMD_logininfo+3+" + std::string(protocol::kVersionText) + "+Bob");

  // The joiner now shows "The game host closed the connection." and ends only once its user
  // dismisses that. The close reached it before this round trip through its event loop began.
  joined->close();
  ASSERT_TRUE(joiner.waitUntilServing());
  EXPECT_TRUE(joiner.running());
}

}  // namespace
