#pragma once
// The dedicated host a soak runs against: started on a port the system picks, its log drained,
// its resident memory read from the system.

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

class HostProcess : public QObject {
  Q_OBJECT

 public:
  explicit HostProcess(QObject* parent = nullptr);
  ~HostProcess() override;

  // Starts the program and waits for its "listening on port N" line. False with the reason in
  // error() when it does not start or does not listen.
  bool start(const QString& program, const QStringList& arguments);
  quint16 port() const { return port_; }
  const QString& error() const { return error_; }
  // Resident memory in kilobytes; -1 when the system does not tell.
  qint64 residentKb() const;

 signals:
  // The host ended by itself.
  void exited(const QString& reason);

 private:
  QProcess process_;
  quint16 port_ = 0;
  QString error_;
};

// The program given, else rellodan-host beside this program or in the build's sibling folder,
// else the one on the PATH.
QString findHostProgram(const QString& given);
