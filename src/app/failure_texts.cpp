/*
 * Builds the chat lines shown when a connection to the game host cannot be made:
 * connectFailureLine puts the address, a reason and an advice sentence into one line, with both
 * the reason and the advice picked by the failure kind, and portTakenLine explains that the
 * hosting port is already in use.
 */
#include "app/failure_texts.h"

namespace {

using Failure = net::LineSocket::ConnectFailure;

QString reason(Failure why) {
  switch (why) {
    case Failure::Refused: return QStringLiteral("connection refused");
    case Failure::Unreachable: return QStringLiteral("the host cannot be reached");
    case Failure::NameNotFound: return QStringLiteral("no computer by that name was found");
    case Failure::TimedOut:
      // Integer division drops any part of a second, so 2500 ms would read as 2.
      return QStringLiteral("no answer within %1 seconds")
          .arg(net::LineSocket::kConnectTimeoutMs / 1000);
    case Failure::Other: break;
  }
  return QStringLiteral("the connection failed");
}

QString advice(Failure why) {
  switch (why) {
    case Failure::NameNotFound: return QStringLiteral("Check the address, then start again.");
    case Failure::Unreachable:
      return QStringLiteral("Check the address and your network connection, then start again.");
    // Refused, TimedOut and Other all get this advice.
    default:
      return QStringLiteral("Check the address and that the host is running, then start again.");
  }
}

}  // namespace

QString connectFailureLine(const QString& address, Failure why) {
  return QStringLiteral("Could not connect to %1: %2. %3").arg(address, reason(why), advice(why));
}

QString portTakenLine(quint16 port) {
  return QStringLiteral(
             "Another program, perhaps another copy of this game, is already hosting on port %1. "
             "Close it or join its game instead.")
      .arg(port);
}
