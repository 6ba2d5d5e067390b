// One HTTP GET whose body is streamed into a file, with progress events and a stop. The request
// fails on any network error, on a status of 400 or more, when fewer bytes arrive than the server
// announced, on a stop, and when the file cannot be written.
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QIODevice;

class HttpDownload : public QObject {
  Q_OBJECT

 public:
  explicit HttpDownload(QObject* parent = nullptr);
  // A request still running stops here, without reporting.
  ~HttpDownload() override;

  // Starts the GET; `file` is open for writing and outlives the request.
  void get(const QUrl& address, QIODevice* file);
  // Stops a running request, which then ends with requestDone(false, ...). Nothing when idle.
  void abort();
  bool running() const { return reply_ != nullptr; }

 signals:
  // One per response header line, when the headers have arrived.
  void headerData();
  // After the headers, before the body's first byte.
  void docBegin();
  // After each block of the body, with the count of body bytes received so far.
  void docData(qint64 received);
  void requestDone(bool ok, const QString& reason);

 private:
  void readHeaders();
  void readBody();
  void finish();

  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
  QIODevice* file_ = nullptr;
  qint64 received_ = 0;
  bool headersRead_ = false;
  QString writeError_;
};
