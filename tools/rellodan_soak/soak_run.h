#pragma once
// One soak: the host started, the chatters, the game master and the probe at work for the given
// time, a report every few seconds, and the verdict.

#include "host_process.h"
#include "soak_clients.h"
#include "soak_options.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class SoakRun : public QObject {
  Q_OBJECT

 public:
  explicit SoakRun(SoakOptions options, QObject* parent = nullptr);

  // Runs to the end on the event loop; returns 0 when the host's memory held and games kept
  // finishing, 1 otherwise.
  int exec();

 private:
  void begin();
  void report();
  void finish();
  void fail(const QString& reason);

  SoakOptions options_;
  HostProcess host_;
  SoakCounts counts_;
  std::vector<std::unique_ptr<Chatter>> chatters_;
  std::unique_ptr<GameMaster> master_;
  std::unique_ptr<Probe> probe_;
  QTimer reportTimer_;
  QElapsedTimer clock_;
  qint64 baselineKb_ = -1;
  qint64 lastKb_ = -1;
  qint64 lastReportMs_ = 0;
  QString failure_;
};
