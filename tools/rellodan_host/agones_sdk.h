#pragma once
// Talks to the Agones SDK sidecar over its local REST interface: Ready once the host listens,
// Health every two seconds from then on, Shutdown when the host's work is done. Each request is
// posted again every second until the sidecar answers it with a 2xx; nothing here blocks.

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <array>

class QNetworkReply;

class AgonesSdk : public QObject {
  Q_OBJECT

 public:
  static constexpr int kHealthIntervalMs = 2000;
  static constexpr int kRetryMs = 1000;
  // A sidecar that takes a request but never answers it is asked again after this long.
  static constexpr int kAnswerTimeoutMs = 5000;

  explicit AgonesSdk(quint16 port, QObject* parent = nullptr);

  // Ready, and the health pings from now on.
  void start();
  void shutdown();

 signals:
  // One line for the log: a request answered, or a request failing (once, until it is answered).
  void reported(const QString& line);

 private:
  enum class Call { Ready, Health, Shutdown };
  struct CallState {
    bool busy = false;     // posted or waiting to be posted again
    bool failing = false;  // its last try failed
    bool answered = false;
  };

  // Both the request's path and its name in the log.
  static QString nameOf(Call call);
  void post(Call call);
  void answered(Call call, QNetworkReply* reply);
  void pingHealth();
  CallState& state(Call call) { return states_[static_cast<std::size_t>(call)]; }

  QNetworkAccessManager network_;
  QUrl sidecar_;
  QTimer health_;
  std::array<CallState, 3> states_{};
};
