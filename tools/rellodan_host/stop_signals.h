#pragma once
// Quits the event loop on SIGINT or SIGTERM, from the loop itself rather than a signal handler.

#include <QObject>

class StopSignals : public QObject {
  Q_OBJECT

 public:
  explicit StopSignals(QObject* parent = nullptr);

 signals:
  void stopRequested(int signalNumber);
};
