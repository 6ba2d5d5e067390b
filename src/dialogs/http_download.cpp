/*
 * get starts a QNetworkReply, and its three signals drive readHeaders, readBody and finish. These
 * write the body into the caller's device and turn the reply's events into this class's progress
 * signals. reply_ marks a running request and is cleared before requestDone, so running() is false
 * in its handlers.
 */
#include "dialogs/http_download.h"

#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpDownload::HttpDownload(QObject* parent) : QObject(parent) {}

HttpDownload::~HttpDownload() {
  if (!reply_) return;
  // The reply is disconnected first, so the abort reaches no slot here and nothing is reported.
  reply_->disconnect(this);
  reply_->abort();
}

void HttpDownload::get(const QUrl& address, QIODevice* file) {
  file_ = file;
  received_ = 0;
  headersRead_ = false;
  writeError_.clear();
  QNetworkRequest request(address);
  request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible)");
  request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  // Unpacked by nobody: the byte counts are those of the file.
  request.setRawHeader("Accept-Encoding", "identity");
  reply_ = network_.get(request);
  connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpDownload::readHeaders);
  connect(reply_, &QNetworkReply::readyRead, this, &HttpDownload::readBody);
  connect(reply_, &QNetworkReply::finished, this, &HttpDownload::finish);
}

void HttpDownload::abort() {
  if (reply_) reply_->abort();
}

void HttpDownload::readHeaders() {
  // metaDataChanged can come more than once; the header signals go out only for the first.
  if (headersRead_) return;
  headersRead_ = true;
  const qsizetype lines = reply_->rawHeaderPairs().size();
  for (qsizetype i = 0; i < lines; ++i) emit headerData();
  emit docBegin();
}

void HttpDownload::readBody() {
  if (!writeError_.isEmpty()) return;
  const QByteArray block = reply_->readAll();
  if (block.isEmpty()) return;
  if (file_->write(block) != block.size()) {
    writeError_ = file_->errorString();
    // The abort makes the reply finish with an error, and finish then reports writeError_ ahead of
    // the reply's own error.
    reply_->abort();
    return;
  }
  received_ += block.size();
  emit docData(received_);
}

void HttpDownload::finish() {
  QNetworkReply* reply = reply_;
  // This reads any bytes left unread before the end is reported.
  if (reply->error() == QNetworkReply::NoError) readBody();
  // The reply itself fails on a status of 400 or more and on a body shorter than announced.
  const QString reason = !writeError_.isEmpty()                     ? writeError_
                         : reply->error() != QNetworkReply::NoError ? reply->errorString()
                                                                    : QString();
  reply_ = nullptr;
  reply->deleteLater();
  emit requestDone(reason.isEmpty(), reason);
}
