#pragma once
// Only one copy runs per user session. The first copy holds a lock and listens on a local
// socket, both in the user's runtime folder; a second start asks it to come forward and ends.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `name` names both the lock and the local socket ("duvi38").
  explicit SingleInstance(const QString& name, QObject* parent = nullptr);

  // True when this is the first copy: it now holds the guard and listens for later starts.
  // False when another copy runs: it has been asked to come forward.
  bool claim();

 signals:
  // A later start asked this copy to bring its main window forward.
  void activationRequested();

 private:
  QString lockPath() const;
  QString socketPath() const;
  bool notifyRunningCopy() const;

  QString name_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

// A lock held from main window creation to the end of the process, so that an installer can
// tell the program is running ("rellodan").
class RunningMarker {
 public:
  explicit RunningMarker(const QString& name);

 private:
  std::unique_ptr<QLockFile> lock_;
};

// The user's runtime folder, where the guard objects live.
QString runtimeFolder();
