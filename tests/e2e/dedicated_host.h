#pragma once
// The real dedicated host on a port the system picks, read back from its first line.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class DedicatedHost {
 public:
  explicit DedicatedHost(const QStringList& extra, const QProcessEnvironment& environment =
                                                       QProcessEnvironment::systemEnvironment());
  ~DedicatedHost();
  DedicatedHost(const DedicatedHost&) = delete;
  DedicatedHost& operator=(const DedicatedHost&) = delete;

  QProcess& process() { return process_; }
  quint16 port() const { return port_; }
  // Its standard output so far, after the first line.
  QString log();
  // Waits until the log holds `text`.
  bool waitForLog(const QString& text, int timeoutMs = 10000);

 private:
  QProcess process_;
  QString log_;
  quint16 port_ = 0;
};
