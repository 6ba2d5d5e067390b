#pragma once
// What the main window tells the user when its connection to the game host fails or ends: what
// happened, and what to do about it.

#include "net/line_socket.h"

#include <QString>

// One chat line for a connect to `address` that never completed.
QString connectFailureLine(const QString& address, net::LineSocket::ConnectFailure why);

// The chat line after hosting failed because `port` is already taken.
QString portTakenLine(quint16 port);

// The box shown when the game host ends a connection that was working.
inline constexpr char kHostClosedText[] = "The game host closed the connection.";
