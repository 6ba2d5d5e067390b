#include "net/line_socket.h"

#include "net/keep_alive.h"
#include "net/socket_error.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace net {
namespace {

constexpr int kListenBacklog = 5;
constexpr qint64 kReadChunk = 32768;

LineSocket::ConnectFailure failureOf(QAbstractSocket::SocketError error) {
  using Failure = LineSocket::ConnectFailure;
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return Failure::Refused;
    case QAbstractSocket::HostNotFoundError: return Failure::NameNotFound;
    case QAbstractSocket::SocketTimeoutError: return Failure::TimedOut;
    // Qt reports a network or host without a route as a network error.
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketAddressNotAvailableError: return Failure::Unreachable;
    default: return Failure::Other;
  }
}

}  // namespace

LineSocket::LineSocket(QObject* parent) : QObject(parent) {
  connectTimer_.setSingleShot(true);
  connectTimer_.setInterval(kConnectTimeoutMs);
  connect(&connectTimer_, &QTimer::timeout, this,
          [this] { giveUpConnect(ConnectFailure::TimedOut); });
}

LineSocket::~LineSocket() {
  abortLookup();
  // Going away quietly: nobody is left to hear "Socket Closed".
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
  }
}

quint16 LineSocket::port() const {
  if (server_ && server_->isListening()) return server_->serverPort();
  return port_;
}

bool LineSocket::listening() const { return server_ && server_->isListening(); }

void LineSocket::open() {
  abortLookup();
  // A black-holed address would otherwise leave the user waiting for minutes.
  connectTimer_.start();
  QHostAddress address;
  if (address.setAddress(hostName_)) {
    connectTo(address);
    return;
  }
  // A slow name server must not freeze the window: the answer comes back through the event loop.
  lookupId_ = QHostInfo::lookupHost(hostName_, this, &LineSocket::lookedUp);
}

void LineSocket::lookedUp(const QHostInfo& lookup) {
  lookupId_ = -1;
  const auto addresses = lookup.addresses();
  auto ipv4 = std::find_if(addresses.begin(), addresses.end(), [](const QHostAddress& a) {
    return a.protocol() == QAbstractSocket::IPv4Protocol;
  });
  if (lookup.error() != QHostInfo::NoError || ipv4 == addresses.end()) {
    connectTimer_.stop();
    emit lookupFailed(QString::fromLatin1(kHostLookupFailed));
    emit connectFailed(ConnectFailure::NameNotFound);
    return;
  }
  connectTo(*ipv4);
}

void LineSocket::abortLookup() {
  if (lookupId_ < 0) return;
  QHostInfo::abortHostLookup(lookupId_);
  lookupId_ = -1;
}

void LineSocket::connectTo(const QHostAddress& address) {
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
  }
  auto* socket = new QTcpSocket(this);
  attach(socket);
  connect(socket, &QTcpSocket::connected, this, [this, socket] {
    // Only now has the socket the descriptor that keeps the times.
    watchForVanishedPeer(socket->socketDescriptor());
    connectTimer_.stop();
    connected_ = true;
    emit info(0, QString::fromLatin1(kConnected));
  });
  emit hostFound();
  socket->connectToHost(address, port_);
}

void LineSocket::setListen() {
  if (!server_) {
    server_ = new QTcpServer(this);
    connect(server_, &QTcpServer::newConnection, this, &LineSocket::acceptPending);
  }
  server_->setListenBacklogSize(kListenBacklog);
  if (!server_->listen(QHostAddress::AnyIPv4, port_)) {
    switch (server_->serverError()) {
      case QAbstractSocket::AddressInUseError:
      case QAbstractSocket::SocketAccessError:
      case QAbstractSocket::SocketAddressNotAvailableError: throw SocketError(kErrorBinding);
      default: throw SocketError(kErrorStartingListen);
    }
  }
  emit info(0, QString::fromLatin1(kListeningStarted));
}

LineSocket* LineSocket::accept(QObject* parent) {
  if (!server_) return nullptr;
  QTcpSocket* pending = server_->nextPendingConnection();
  if (!pending) return nullptr;
  auto* connection = new LineSocket(parent);
  connection->port_ = port();
  connection->hostName_ = pending->peerAddress().toString();
  connection->inputLimit_ = inputLimit_;
  connection->outputLimit_ = outputLimit_;
  pending->setParent(connection);
  connection->attach(pending);
  watchForVanishedPeer(pending->socketDescriptor());
  connection->connected_ = true;
  return connection;
}

void LineSocket::attach(QTcpSocket* socket) {
  socket_ = socket;
  socket->setReadBufferSize(kReadChunk);
  connect(socket, &QTcpSocket::readyRead, this, &LineSocket::readAll);
  connect(socket, &QTcpSocket::disconnected, this, &LineSocket::onDisconnected);
  connect(socket, &QTcpSocket::errorOccurred, this, &LineSocket::onError);
}

void LineSocket::send(std::string_view message) {
  if (server_) throw SocketError(kSendOnListener);
  if (!socket_ || socket_->state() == QAbstractSocket::UnconnectedState) {
    throw SocketError(kSendNotConnected);
  }
  const std::string bytes = wire::frame(message);
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  if (outputLimit_ > 0 && socket_->bytesToWrite() > outputLimit_) drop(Overflow::Output);
}

void LineSocket::flush() {
  if (socket_) socket_->flush();
}

void LineSocket::readAll() {
  while (socket_ && socket_->bytesAvailable() > 0) {
    const QByteArray bytes = socket_->read(kReadChunk);
    framer_.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                 [this](std::string_view message) {
                   emit messageRead(
                       QByteArray(message.data(), static_cast<qsizetype>(message.size())));
                 });
    if (inputLimit_ > 0 && static_cast<qsizetype>(framer_.pendingSize()) > inputLimit_) {
      drop(Overflow::Input);
      return;
    }
  }
}

void LineSocket::onDisconnected() {
  if (!connected_) return;
  readAll();
  if (!connected_) return;
  emit peerClosed();
  close();
}

void LineSocket::onError() {
  if (!socket_) return;
  const auto error = socket_->error();
  // A peer that closes in order is not an error; the disconnect handles it.
  if (error == QAbstractSocket::RemoteHostClosedError &&
      !socket_->errorString().contains(QLatin1String("reset"), Qt::CaseInsensitive)) {
    return;
  }
  const ErrorInfo error_info = errorInfo(error, socket_->errorString());
  emit info(error_info.code, error_info.text);
  if (connectTimer_.isActive()) {
    connectTimer_.stop();
    emit connectFailed(failureOf(error));
  }
}

void LineSocket::giveUpConnect(ConnectFailure why) {
  abortLookup();
  if (socket_) {
    QTcpSocket* socket = socket_;
    socket_ = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
  }
  emit connectFailed(why);
}

void LineSocket::drop(Overflow which) {
  if (!socket_) return;
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  socket->disconnect(this);
  // Whatever still waits to go out would only hold memory for a peer that is not listening.
  socket->abort();
  socket->deleteLater();
  // Told on the next pass of the event loop: a bound passed while sending is found in the middle
  // of the sender's work, which must not see the connection vanish under it.
  QTimer::singleShot(0, this, [this, which] {
    emit overflowed(which);
    const bool wasOpen = connected_;
    connected_ = false;
    if (wasOpen) emit info(0, QString::fromLatin1(kSocketClosed));
  });
}

void LineSocket::close() {
  abortLookup();
  connectTimer_.stop();
  if (server_) {
    server_->close();
    return;
  }
  if (!socket_) return;
  const bool wasOpen = connected_;
  connected_ = false;
  QTcpSocket* socket = socket_;
  socket_ = nullptr;
  socket->disconnect(this);
  // What was sent before the close still goes out: the socket lives on by itself until its
  // buffer is flushed, then shuts the connection in order.
  socket->setParent(nullptr);
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QTcpSocket::errorOccurred, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
  if (socket->state() == QAbstractSocket::UnconnectedState) socket->deleteLater();
  if (wasOpen) emit info(0, QString::fromLatin1(kSocketClosed));
}

}  // namespace net
