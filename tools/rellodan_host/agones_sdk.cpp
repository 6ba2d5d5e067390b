#include "agones_sdk.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// Why a request failed: the sidecar's HTTP status, or what kept it from answering at all.
QString failure(QNetworkReply* reply) {
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (status.isValid()) return QStringLiteral("HTTP %1").arg(status.toInt());
  return reply->errorString();
}

}  // namespace

AgonesSdk::AgonesSdk(quint16 port, QObject* parent) : QObject(parent) {
  sidecar_.setScheme(QStringLiteral("http"));
  sidecar_.setHost(QStringLiteral("localhost"));
  sidecar_.setPort(port);
  // The sidecar is local: a proxy from the environment must not stand in between.
  network_.setProxy(QNetworkProxy::NoProxy);
  health_.setInterval(kHealthIntervalMs);
  connect(&health_, &QTimer::timeout, this, &AgonesSdk::pingHealth);
}

void AgonesSdk::start() {
  post(Call::Ready);
  pingHealth();
  health_.start();
}

void AgonesSdk::shutdown() {
  if (!state(Call::Shutdown).busy && !state(Call::Shutdown).answered) post(Call::Shutdown);
}

void AgonesSdk::pingHealth() {
  // A ping still waiting for its answer (or for its next try) stands for this one.
  if (!state(Call::Health).busy) post(Call::Health);
}

QString AgonesSdk::nameOf(Call call) {
  switch (call) {
    case Call::Ready: return QStringLiteral("ready");
    case Call::Health: return QStringLiteral("health");
    case Call::Shutdown: return QStringLiteral("shutdown");
  }
  return {};
}

void AgonesSdk::post(Call call) {
  state(call).busy = true;
  QUrl url = sidecar_;
  url.setPath(QLatin1Char('/') + nameOf(call));
  QNetworkRequest request(url);
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  request.setTransferTimeout(kAnswerTimeoutMs);
  QNetworkReply* reply = network_.post(request, QByteArrayLiteral("{}"));
  connect(reply, &QNetworkReply::finished, this, [this, call, reply] {
    reply->deleteLater();
    answered(call, reply);
  });
}

void AgonesSdk::answered(Call call, QNetworkReply* reply) {
  CallState& s = state(call);
  const QString name = nameOf(call);
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
    // Health answers are logged only when they start or come back, not every two seconds.
    if (call != Call::Health || !s.answered || s.failing) {
      emit reported(QStringLiteral("agones: %1").arg(name));
    }
    s = {false, false, true};
    return;
  }
  if (!s.failing) {
    emit reported(QStringLiteral("agones: %1 failed (%2), trying again every second")
                      .arg(name, failure(reply)));
  }
  s.failing = true;
  QTimer::singleShot(kRetryMs, this, [this, call] { post(call); });
}
