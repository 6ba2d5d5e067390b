#pragma once
// Errors and info texts of the socket layer.

#include <QAbstractSocket>
#include <QString>

#include <stdexcept>

namespace net {

inline constexpr char kListeningStarted[] = "Listening Started";
inline constexpr char kSocketClosed[] = "Socket Closed";
inline constexpr char kConnected[] = "Non-Blocking Socket Connected";
inline constexpr char kErrorBinding[] = "Listen - Error Binding Socket";
inline constexpr char kErrorStartingListen[] = "Listen - Error Starting Listen";
inline constexpr char kSendNotConnected[] = "Send - Socket Not Connected";
inline constexpr char kSendOnListener[] = "Send - Cannot Send On A Listener Socket";
inline constexpr char kHostLookupFailed[] = "Host Lookup - Could Not Find Host Entry";

// An operation of the socket layer that failed; what() is the text shown to the user.
class SocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The numeric code and text of an error info, e.g. 10061 and "Error #10061 (WSAECONNREFUSED)".
struct ErrorInfo {
  int code;
  QString text;
};
ErrorInfo errorInfo(QAbstractSocket::SocketError error, const QString& detail);

}  // namespace net
