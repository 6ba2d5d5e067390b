#include "app/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

constexpr int kNotifyTimeoutMs = 2000;
constexpr char kActivate[] = "activate";

}  // namespace

QString runtimeFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  QDir().mkpath(folder);
  return folder;
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* caller = server_.nextPendingConnection()) {
      connect(caller, &QLocalSocket::readyRead, this, [this, caller] {
        if (caller->readAll().contains(kActivate)) emit activationRequested();
        caller->disconnectFromServer();
      });
      connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
    }
  });
}

QString SingleInstance::lockPath() const {
  return runtimeFolder() + QLatin1Char('/') + name_ + ".lock";
}

QString SingleInstance::socketPath() const { return runtimeFolder() + QLatin1Char('/') + name_; }

bool SingleInstance::claim() {
  lock_ = std::make_unique<QLockFile>(lockPath());
  lock_->setStaleLockTime(0);  // a lock is stale only when its process is gone
  if (!lock_->tryLock(0)) {
    const bool heldByOtherCopy = lock_->error() == QLockFile::LockFailedError;
    lock_.reset();
    // A guard that cannot be set up (an unwritable folder) must not keep the program from running.
    if (!heldByOtherCopy) return true;
    notifyRunningCopy();
    return false;
  }
  // A socket file left by a copy that crashed would block the listen.
  QLocalServer::removeServer(socketPath());
  server_.listen(socketPath());
  return true;
}

bool SingleInstance::notifyRunningCopy() const {
  QLocalSocket socket;
  socket.connectToServer(socketPath());
  if (!socket.waitForConnected(kNotifyTimeoutMs)) return false;
  socket.write(kActivate);
  socket.flush();
  socket.waitForBytesWritten(kNotifyTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

RunningMarker::RunningMarker(const QString& name)
    : lock_(std::make_unique<QLockFile>(runtimeFolder() + QLatin1Char('/') + name + ".lock")) {
  lock_->setStaleLockTime(0);
  lock_->tryLock(0);
}
