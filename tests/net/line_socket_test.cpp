/*
 * Exercises LineSocket over real loopback connections, with a QTcpServer, a raw QTcpSocket or a
 * Listener as the other end. Each test drives the Qt event loop through qWaitFor or
 * QSignalSpy::wait until the expected signals arrive. The cases cover cutting incoming bytes into
 * messages at each \xFF, sends queued while connecting, and close and hang-up reports. They also
 * cover connect and lookup failures with Winsock-style texts, input and output bounds, and
 * keep-alive options read back with getsockopt. The last two tests drive ReceiveQueue, which hands
 * queued messages to its handler one per event-loop tick.
 */
#include "net/line_socket.h"
#include "net/protocol.h"
#include "net/receive_queue.h"
#include "net/socket_error.h"
#include "support/closed_port.h"
#include "support/hanging_port.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using net::LineSocket;

// A listening LineSocket on a port the system picks, and the connections it accepted.
struct Listener {
  // Port 0 lets the system choose a free port; the tests read the chosen one back through
  // socket.port() to aim clients at it.
  LineSocket socket;
  // Each acceptPending signal appends one accepted socket here; the tests only use the most recent
  // one.
  std::vector<LineSocket*> accepted;
  Listener() {
    socket.setPort(0);
    socket.setListen();
    // The lambda captures this, so a Listener must stay where it was built; using the socket as
    // context object ends the connection when the socket is destroyed.
    QObject::connect(&socket, &LineSocket::acceptPending, &socket,
                     [this] { accepted.push_back(socket.accept(&socket)); });
  }
  // Runs the event loop for up to five seconds until an accept happens; on timeout it records a
  // failure and returns nullptr, which most callers check before use.
  LineSocket* waitForConnection() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return !accepted.empty(); }, 5000));
    return accepted.empty() ? nullptr : accepted.back();
  }
};

// open returns before the connection exists, so callers still wait for connected() or an info
// signal before relying on it.
std::unique_ptr<LineSocket> openClient(quint16 port) {
  auto client = std::make_unique<LineSocket>();
  client->setHostName(QStringLiteral("127.0.0.1"));
  client->setPort(port);
  client->open();
  return client;
}

// A plain QTcpServer is the peer here so the bytes on the wire are exactly those written below,
// with no framing added on that side.
TEST(LineSocket, CutsReadsIntoMessagesAcrossSplitsAndBatches) {
  QTcpServer raw;
  ASSERT_TRUE(raw.listen(QHostAddress::LocalHost, 0));
  auto client = openClient(raw.serverPort());
  std::vector<std::string> received;
  QObject::connect(client.get(), &LineSocket::messageRead,
                   [&](const QByteArray& m) { received.push_back(m.toStdString()); });
  // The info signal carries a number and a text; the first one after open is the connect notice
  // checked below.
  QSignalSpy connected(client.get(), &LineSocket::info);
  ASSERT_TRUE(raw.waitForNewConnection(5000));
  QTcpSocket* peer = raw.nextPendingConnection();
  ASSERT_TRUE(connected.wait(5000));
  EXPECT_EQ(connected.first().at(1).toString(), "Non-Blocking Socket Connected");
  EXPECT_TRUE(client->connected());

  // Two messages and the start of a third in one write, an empty one, then the rest.
  peer->write(
      QByteArray("CMD_chat+Ann chats: a+b|clBlack\xFF"
                 "CMD_nextplayer+1+1+\xFF"
                 "CMD_hisd"));
  peer->flush();
  // The third message has no terminator yet, so only two arrive and "CMD_hisd" stays buffered
  // inside the client.
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 2; }, 5000));
  // The first \xFF completes "CMD_hisd" held from the previous write into "CMD_hisdice+…"; the
  // second \xFF ends an empty message, which is still delivered as an empty string.
  peer->write(QByteArray("ice+2+2+4+4+4+4+1+\xFF\xFF", 21));
  peer->flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return received.size() == 4; }, 5000));
  EXPECT_EQ(received,
            (std::vector<std::string>{"CMD_chat+Ann chats: a+b|clBlack", "CMD_nextplayer+1+1+",
                                      "CMD_hisdice+2+2+4+4+4+4+1+", ""}));
}

// Both messages are sent before the TCP connection exists and must reach the peer intact and in
// order once it does.
TEST(LineSocket, SendsFramedMessagesAndQueuesThemWhileConnecting) {
  Listener listener;
  auto client = openClient(listener.socket.port());
  const std::string login = "CMD_logininfo+1+" + std::string(protocol::kVersionText) + "+Ann";
  client->send(login);  // still connecting: waits in the buffer
  client->send("CMD_chat+1+hi|clBlack");
  LineSocket* accepted = listener.waitForConnection();
  ASSERT_NE(accepted, nullptr);
  // The accepted socket reports the peer's address as its host name.
  EXPECT_EQ(accepted->hostName(), "127.0.0.1");
  QSignalSpy read(accepted, &LineSocket::messageRead);
  ASSERT_TRUE(QTest::qWaitFor([&] { return read.size() == 2; }, 5000));
  EXPECT_EQ(read.at(0).at(0).toByteArray().toStdString(), login);
  EXPECT_EQ(read.at(1).at(0).toByteArray(), "CMD_chat+1+hi|clBlack");
}

TEST(LineSocket, ClosingOneSideReportsSocketClosedOnTheOther) {
  Listener listener;
  auto client = openClient(listener.socket.port());
  LineSocket* accepted = listener.waitForConnection();
  ASSERT_NE(accepted, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->connected(); }, 5000));

  QSignalSpy clientInfo(client.get(), &LineSocket::info);
  QSignalSpy acceptedInfo(accepted, &LineSocket::info);
  accepted->send("CMD_full+");
  accepted->close();
  // The closing side reports "Socket Closed" synchronously: the spy holds it with no event-loop
  // turn in between.
  ASSERT_EQ(acceptedInfo.size(), 1);
  EXPECT_EQ(acceptedInfo.first().at(1).toString(), "Socket Closed");
  // Attaching the spy only now is enough because no event loop has run since the send, so nothing
  // has been delivered to the client yet.
  QSignalSpy read(client.get(), &LineSocket::messageRead);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !client->connected(); }, 5000));
  // The message sent before the close arrived before the close itself.
  ASSERT_EQ(read.size(), 1);
  EXPECT_EQ(read.first().at(0).toByteArray(), "CMD_full+");
  ASSERT_FALSE(clientInfo.isEmpty());
  EXPECT_EQ(clientInfo.last().at(1).toString(), "Socket Closed");
  // A closed socket throws SocketError on send instead of queueing.
  EXPECT_THROW(client->send("CMD_chat+1+x|clBlack"), net::SocketError);
}

TEST(LineSocket, PeerHangUpRaisesDisconnectThenSocketClosed) {
  Listener listener;
  auto client = openClient(listener.socket.port());
  LineSocket* accepted = listener.waitForConnection();
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->connected(); }, 5000));
  std::vector<std::string> events;
  // Both signals land in one vector so their order is checked, not just their presence.
  QObject::connect(accepted, &LineSocket::peerClosed, [&] { events.push_back("disconnect"); });
  QObject::connect(accepted, &LineSocket::info,
                   [&](int, const QString& text) { events.push_back(text.toStdString()); });
  client->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() == 2; }, 5000));
  EXPECT_EQ(events, (std::vector<std::string>{"disconnect", "Socket Closed"}));
}

TEST(LineSocket, RefusedConnectReportsWinsockErrorAndStaysUnconnected) {
  ClosedPort closed;
  auto client = openClient(closed.port());
  QSignalSpy info(client.get(), &LineSocket::info);
  ASSERT_TRUE(info.wait(5000));
  // Errors use Winsock numbering: a refused connect carries 10061, which the expected text names
  // as WSAECONNREFUSED.
  EXPECT_EQ(info.first().at(0).toInt(), 10061);
  EXPECT_EQ(info.first().at(1).toString(), "Error #10061 (WSAECONNREFUSED)");
  QCoreApplication::processEvents();  // whatever the refusal left queued
  EXPECT_EQ(info.size(), 1);          // no "Socket Closed" for a connect that never succeeded
  EXPECT_FALSE(client->connected());
}

TEST(LineSocket, OperationErrorsCarryTheirTexts) {
  LineSocket unopened;
  try {
    unopened.send("CMD_chat+1+x");
    FAIL();
  } catch (const net::SocketError& e) {
    // what() joins the operation name and the reason with " - ", the format every check below
    // follows.
    EXPECT_STREQ(e.what(), "Send - Socket Not Connected");
  }

  Listener listener;
  try {
    listener.socket.send("CMD_chat+1+x");
    FAIL();
  } catch (const net::SocketError& e) {
    EXPECT_STREQ(e.what(), "Send - Cannot Send On A Listener Socket");
  }

  // A second socket asked to listen on the listener's port fails to bind while the first still
  // holds it.
  LineSocket second;
  second.setPort(listener.socket.port());
  try {
    second.setListen();
    FAIL();
  } catch (const net::SocketError& e) {
    EXPECT_STREQ(e.what(), "Listen - Error Binding Socket");
  }
}

TEST(LineSocket, HostNamesAreLookedUpWithoutBlockingAndOnlyAFoundOneConnects) {
  Listener listener;
  struct Case {
    const char* host;
    bool found;
  };
  for (const Case& c : {Case{"no-such-host.invalid", false}, Case{"localhost", true}}) {
    SCOPED_TRACE(c.host);
    LineSocket client;
    client.setHostName(QString::fromLatin1(c.host));
    client.setPort(listener.socket.port());
    QSignalSpy found(&client, &LineSocket::hostFound);
    QSignalSpy failed(&client, &LineSocket::lookupFailed);
    client.open();
    EXPECT_TRUE(found.isEmpty() && failed.isEmpty());  // open returned before the answer came
    // Name lookups can take a while, hence the longer ten-second wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !found.isEmpty() || !failed.isEmpty(); }, 10000));
    // Exactly one of hostFound and lookupFailed is expected per case; only a found host goes on to
    // connect.
    EXPECT_EQ(found.size(), c.found ? 1 : 0);
    if (c.found) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return client.connected(); }, 5000));
    } else {
      // lookupFailed carries its reason as text in its first argument.
      EXPECT_EQ(failed.first().at(0).toString(), "Host Lookup - Could Not Find Host Entry");
      EXPECT_FALSE(client.connected());
    }
  }
}

TEST(LineSocket, AConnectThatNeverCompletesSaysWhyOnce) {
  ClosedPort closed;
  HangingPort hanging;
  ASSERT_TRUE(hanging.ready());
  struct Case {
    const char* host;
    quint16 port;
    LineSocket::ConnectFailure why;
  };
  for (const Case& c :
       {Case{"127.0.0.1", closed.port(), LineSocket::ConnectFailure::Refused},
        Case{"no-such-host.invalid", closed.port(), LineSocket::ConnectFailure::NameNotFound},
        Case{"127.0.0.1", hanging.port(), LineSocket::ConnectFailure::TimedOut}}) {
    SCOPED_TRACE(c.host + std::to_string(c.port));
    LineSocket client;
    client.setHostName(QString::fromLatin1(c.host));
    client.setPort(c.port);
    // 300 ms keeps the hanging case short; refusal and lookup failure are expected to be reported
    // before it expires.
    client.setConnectTimeout(300);
    QSignalSpy failed(&client, &LineSocket::connectFailed);
    client.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failed.isEmpty(); }, 10000));
    EXPECT_EQ(failed.first().at(0).value<LineSocket::ConnectFailure>(), c.why);
    // Told once: a connect opened after this one times out later than this one's timer would.
    LineSocket witness;
    witness.setHostName(QStringLiteral("127.0.0.1"));
    witness.setPort(hanging.port());
    witness.setConnectTimeout(300);
    // The witness's timer starts after the client's own timer, so once the witness times out the
    // client's timer would also have fired; a failed count still at one shows no second report
    // came from it.
    QSignalSpy witnessed(&witness, &LineSocket::connectFailed);
    witness.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !witnessed.isEmpty(); }, 10000));
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(client.connected());
  }
}

// errorInfo maps a Qt socket error to an "Error #n (NAME)" text. For NetworkError and
// RemoteHostClosedError it also reads the Qt error text to pick the Winsock name. An error without
// a mapping ends in "(UNKNOWN ERROR)".
TEST(LineSocket, ErrorInfosUseWinsockNames) {
  EXPECT_EQ(net::errorInfo(QAbstractSocket::SocketTimeoutError, {}).text,
            "Error #10060 (WSAETIMEDOUT)");
  EXPECT_EQ(net::errorInfo(QAbstractSocket::AddressInUseError, {}).text,
            "Error #10048 (WSAEADDRINUSE)");
  EXPECT_EQ(net::errorInfo(QAbstractSocket::NetworkError, "Network unreachable").text,
            "Error #10051 (WSAENETUNREACH)");
  EXPECT_EQ(net::errorInfo(QAbstractSocket::NetworkError, "Host unreachable").text,
            "Error #10065 (WSAEHOSTUNREACH)");
  EXPECT_EQ(net::errorInfo(QAbstractSocket::RemoteHostClosedError, "Connection reset by peer").text,
            "Error #10054 (WSAECONNRESET)");
  EXPECT_TRUE(
      net::errorInfo(QAbstractSocket::SslInternalError, {}).text.endsWith("(UNKNOWN ERROR)"));
}

TEST(LineSocket, UnterminatedFloodIsCutOff) {
  Listener listener;
  // The limit is set on the listener before any accept, and the test relies on the accepted socket
  // carrying it.
  listener.socket.setInputLimit(protocol::kInputBound);
  QTcpSocket raw;
  raw.connectToHost(QHostAddress::LocalHost, listener.socket.port());
  ASSERT_TRUE(raw.waitForConnected(5000));
  LineSocket* accepted = listener.waitForConnection();
  QSignalSpy info(accepted, &LineSocket::info);
  QSignalSpy overflowed(accepted, &LineSocket::overflowed);
  // The 70 KiB contain no \xFF, so no message ever completes and the pending bytes keep growing;
  // the test expects this to pass the input bound and drop the connection.
  raw.write(QByteArray(70 * 1024, 'x'));
  raw.flush();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !accepted->connected(); }, 5000));
  // Exactly one overflow report, of kind Input, followed by the usual "Socket Closed".
  ASSERT_EQ(overflowed.size(), 1);
  EXPECT_EQ(overflowed.first().at(0).value<LineSocket::Overflow>(), LineSocket::Overflow::Input);
  ASSERT_FALSE(info.isEmpty());
  EXPECT_EQ(info.last().at(1).toString(), "Socket Closed");
}

TEST(LineSocket, PeerThatStopsReadingIsDroppedAtTheOutputBound) {
  Listener listener;
  listener.socket.setOutputLimit(protocol::kOutputBound);
  QTcpSocket raw;  // connects and never reads
  raw.connectToHost(QHostAddress::LocalHost, listener.socket.port());
  ASSERT_TRUE(raw.waitForConnected(5000));
  LineSocket* accepted = listener.waitForConnection();
  QSignalSpy info(accepted, &LineSocket::info);
  QSignalSpy overflowed(accepted, &LineSocket::overflowed);
  const std::string line(1000, 'y');
  int sent = 0;
  // The system's own buffers take a few megabytes before anything waits in ours.
  while (accepted->connected() && overflowed.isEmpty() && sent < 200000) {
    try {
      accepted->send(line);
      // Between batches the event loop hands what it can to the system, as in a running program.
      if (++sent % 100 == 0) QCoreApplication::processEvents();
    } catch (const net::SocketError&) {
      break;  // dropped: the report follows on the next pass
    }
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !accepted->connected(); }, 5000));
  ASSERT_EQ(overflowed.size(), 1);
  EXPECT_EQ(overflowed.first().at(0).value<LineSocket::Overflow>(), LineSocket::Overflow::Output);
  EXPECT_EQ(info.last().at(1).toString(), "Socket Closed");
  // Once dropped, the socket throws on send like any closed one.
  EXPECT_THROW(accepted->send("late"), net::SocketError);
}

// The value of a socket option as the system reports it.
int socketOption(LineSocket& socket, int level, int option) {
  // Reads the option from the descriptor of the QTcpSocket child that LineSocket holds. -1 stands
  // for no such child or a failed getsockopt, and it matches none of the expected values below.
  const auto* tcp = socket.findChild<QTcpSocket*>();
  if (!tcp) return -1;
  int value = -1;
  socklen_t size = sizeof value;
  if (::getsockopt(static_cast<int>(tcp->socketDescriptor()), level, option, &value, &size) != 0) {
    return -1;
  }
  return value;
}

// Both ends are expected to start keep-alive probes after 30 s idle, probe every 10 s and give up
// after 3. They must also carry a TCP_USER_TIMEOUT of 60000 ms for unacknowledged data.
TEST(LineSocket, BothEndsWatchForAPeerThatVanishes) {
  Listener listener;
  auto client = openClient(listener.socket.port());
  LineSocket* accepted = listener.waitForConnection();
  ASSERT_TRUE(QTest::qWaitFor([&] { return client->connected(); }, 5000));
  const struct {
    const char* name;
    int level, option, expected;
  } options[] = {
      {"SO_KEEPALIVE", SOL_SOCKET, SO_KEEPALIVE, 1},
      {"TCP_KEEPIDLE", IPPROTO_TCP, TCP_KEEPIDLE, 30},
      {"TCP_KEEPINTVL", IPPROTO_TCP, TCP_KEEPINTVL, 10},
      {"TCP_KEEPCNT", IPPROTO_TCP, TCP_KEEPCNT, 3},
      {"TCP_USER_TIMEOUT", IPPROTO_TCP, TCP_USER_TIMEOUT, 60000},
  };
  for (const auto& o : options) {
    EXPECT_EQ(socketOption(*accepted, o.level, o.option), o.expected) << "accepted " << o.name;
    EXPECT_EQ(socketOption(*client, o.level, o.option), o.expected) << "client " << o.name;
  }
}

TEST(ReceiveQueue, HandsOnOneMessagePerTickInOrderAndSleepsWhenEmpty) {
  std::vector<std::string> handled;
  std::vector<std::size_t> waitingWhenHandled;
  net::ReceiveQueue* queuePtr = nullptr;
  // The handler reads the queue's size through queuePtr, filled in just after construction; this
  // works because handling happens only on later event-loop ticks, never inside append.
  net::ReceiveQueue queue(1, [&](const net::QueueEntry& e) {
    handled.push_back(std::to_string(e.origin) + ":" + e.message);
    waitingWhenHandled.push_back(queuePtr->size());
  });
  queuePtr = &queue;
  EXPECT_FALSE(queue.ticking());
  queue.append(2, "first");
  queue.append(3, "second");
  queue.append(2, std::string(5000, 'x'));
  EXPECT_TRUE(handled.empty());  // nothing is handled inside the read handler itself
  ASSERT_TRUE(QTest::qWaitFor([&] { return handled.size() == 3; }, 5000));
  EXPECT_EQ(handled[0], "2:first");
  EXPECT_EQ(handled[1], "3:second");
  // The first 2 is the "2:" prefix; the 5000-character message arrives cut to 4096.
  EXPECT_EQ(handled[2].size(), 2 + 4096u);  // cut to its first 4096 characters
  // size() seen inside the handler excludes the message being handled: 2 left after the first, 1
  // after the second, 0 after the third.
  EXPECT_EQ(waitingWhenHandled, (std::vector<std::size_t>{2, 1, 0}));
  // With nothing left waiting, the queue stops ticking.
  EXPECT_FALSE(queue.ticking());

  // A departed connection's waiting messages are dropped; the others keep their order.
  handled.clear();
  queue.append(4, "gone");
  queue.append(5, "kept");
  queue.append(4, "gone too");
  // Only origin 4's waiting messages go; origin 5's "kept" keeps its place ahead of "last".
  queue.discard(4);
  queue.append(5, "last");  // handed on after anything that was still waiting before it
  ASSERT_TRUE(QTest::qWaitFor([&] { return handled.size() == 2; }, 5000));
  EXPECT_EQ(handled, (std::vector<std::string>{"5:kept", "5:last"}));
}

// A handler that opens a nested event loop (a message box) does not see the message that arrives
// meanwhile until it has returned, and that message is not lost either.
TEST(ReceiveQueue, AMessageArrivingInsideAHandlerWaitsForItAndIsHandledAfter) {
  std::vector<std::string> handled;
  bool inside = false;
  net::ReceiveQueue* queuePtr = nullptr;
  // The handler asserts it is never re-entered: inside stays true for the whole time the nested
  // loop runs.
  net::ReceiveQueue queue(1, [&](const net::QueueEntry& e) {
    EXPECT_FALSE(inside) << e.message << " was handed on inside another handler";
    handled.push_back(e.message);
    if (e.message != "opens a box") return;
    inside = true;
    // Appended from within the handler, so it must wait until this handler returns and then still
    // be handled.
    queuePtr->append(0, "meanwhile");
    // Posted after the queue's own pass, so the box closes once that pass has been and gone.
    QEventLoop box;
    QMetaObject::invokeMethod(&box, &QEventLoop::quit, Qt::QueuedConnection);
    box.exec();
    inside = false;
  });
  queuePtr = &queue;
  queue.append(0, "opens a box");
  ASSERT_TRUE(QTest::qWaitFor([&] { return handled.size() == 2; }, 5000));
  EXPECT_EQ(handled, (std::vector<std::string>{"opens a box", "meanwhile"}));
  // After both messages are handled the queue goes idle again.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !queue.ticking(); }, 5000));
}

}  // namespace
