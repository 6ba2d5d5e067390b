#pragma once
// An asynchronous TCP socket that speaks in messages ended by the terminator byte. One class
// serves the three roles: a client that opens a connection, a listener, and a connection the
// listener accepted. Every connection, opened or accepted, watches for a peer that vanishes
// without a word (keep_alive.h).

#include "net/protocol.h"
#include "net/wire_codec.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <string_view>

class QHostAddress;
class QHostInfo;
class QTcpServer;
class QTcpSocket;

namespace net {

class LineSocket : public QObject {
  Q_OBJECT

 public:
  explicit LineSocket(QObject* parent = nullptr);
  ~LineSocket() override;

  void setHostName(const QString& hostName) { hostName_ = hostName; }
  const QString& hostName() const { return hostName_; }
  void setPort(quint16 port) { port_ = port; }
  // For a listener on port 0, the port the system picked once listening.
  quint16 port() const;
  // What a connection may hold before it is dropped; overflowed says which bound was passed.
  enum class Overflow { Input, Output };
  // A connection whose unfinished message grows past this many bytes is closed (0: no limit).
  void setInputLimit(qsizetype bytes) { inputLimit_ = bytes; }
  // A connection with more than this many bytes waiting unsent is closed (0: no limit): a peer
  // that stops reading must not grow this program without end.
  void setOutputLimit(qsizetype bytes) { outputLimit_ = bytes; }
  // A connect (the name's lookup included) that has not completed after this long is given up.
  static constexpr int kConnectTimeoutMs = 15000;
  void setConnectTimeout(int ms) { connectTimer_.setInterval(ms); }
  // Why a connect never completed.
  enum class ConnectFailure { Refused, Unreachable, NameNotFound, TimedOut, Other };

  // Starts an asynchronous connect and returns at once. A host name that is not an address is
  // looked up first, off the event loop; hostFound or lookupFailed tells how that went.
  void open();
  // Listens on all local interfaces with a backlog of 5. Throws SocketError.
  void setListen();
  // Takes the next waiting connection, already connected; nullptr if none waits.
  LineSocket* accept(QObject* parent);
  // Sends one message with its terminator; bytes wait while a connect is pending.
  // Throws SocketError on a socket that is not open, or on a listener.
  void send(std::string_view message);
  // Hands what was sent to the system now rather than on the next pass of the event loop.
  void flush();
  // Closes the connection; reports "Socket Closed" if it was open. What was sent still goes out.
  void close();

  bool connected() const { return connected_; }
  bool listening() const;

 signals:
  // One complete message, without its terminator.
  void messageRead(const QByteArray& message);
  // A connection waits on the listener.
  void acceptPending();
  // The peer closed the connection; "Socket Closed" follows.
  void peerClosed();
  // A bound was passed: the connection was dropped, unsent bytes with it, and is reported on the
  // next pass of the event loop; "Socket Closed" follows.
  void overflowed(net::LineSocket::Overflow which);
  // Progress and errors: "Non-Blocking Socket Connected", "Socket Closed", "Error #...".
  void info(int code, const QString& text);
  // The host's address is known and the connect has started.
  void hostFound();
  // The host name could not be looked up; nothing is connected. The text is the one shown to users.
  void lookupFailed(const QString& text);
  // The connect that open() started has failed for good; nothing is connected.
  void connectFailed(net::LineSocket::ConnectFailure why);

 private:
  void lookedUp(const QHostInfo& lookup);
  void abortLookup();
  void connectTo(const QHostAddress& address);
  void attach(QTcpSocket* socket);
  void readAll();
  void onDisconnected();
  void onError();
  void drop(Overflow which);
  void giveUpConnect(ConnectFailure why);

  QString hostName_;
  quint16 port_ = protocol::kGamePort;
  int lookupId_ = -1;
  qsizetype inputLimit_ = 0;
  qsizetype outputLimit_ = 0;
  bool connected_ = false;
  QPointer<QTcpSocket> socket_;
  QPointer<QTcpServer> server_;
  QTimer connectTimer_;
  wire::Framer framer_;
};

}  // namespace net
