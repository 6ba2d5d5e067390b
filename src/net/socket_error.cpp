/*
 * Maps a Qt socket error and its detail text to a Winsock-style code and name, and formats both as
 * the error info text. Network and remote-close errors are told apart further by words in the
 * detail text. Any other error keeps Qt's numeric enum value and is named UNKNOWN ERROR.
 */
#include "net/socket_error.h"

namespace net {
namespace {

struct Named {
  int code;
  const char* name;
};

// Peers and users know socket failures by their classic Winsock numbers and names.
Named winsockError(QAbstractSocket::SocketError error, const QString& detail) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return {10061, "WSAECONNREFUSED"};
    case QAbstractSocket::SocketTimeoutError: return {10060, "WSAETIMEDOUT"};
    case QAbstractSocket::AddressInUseError: return {10048, "WSAEADDRINUSE"};
    case QAbstractSocket::NetworkError:
      // The "host" test comes before the "reset" test, so a detail that mentions both gives
      // WSAEHOSTUNREACH.
      if (detail.contains(QLatin1String("host"), Qt::CaseInsensitive)) {
        return {10065, "WSAEHOSTUNREACH"};
      }
      if (detail.contains(QLatin1String("reset"), Qt::CaseInsensitive)) {
        return {10054, "WSAECONNRESET"};
      }
      return {10051, "WSAENETUNREACH"};
    case QAbstractSocket::RemoteHostClosedError:
      if (detail.contains(QLatin1String("reset"), Qt::CaseInsensitive)) {
        return {10054, "WSAECONNRESET"};
      }
      break;
    default: break;
  }
  return {static_cast<int>(error), nullptr};
}

}  // namespace

ErrorInfo errorInfo(QAbstractSocket::SocketError error, const QString& detail) {
  const Named named = winsockError(error, detail);
  const QString name =
      named.name ? QString::fromLatin1(named.name) : QStringLiteral("UNKNOWN ERROR");
  return {named.code, QStringLiteral("Error #%1 (%2)").arg(named.code).arg(name)};
}

}  // namespace net
