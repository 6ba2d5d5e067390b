/*
 * Starts the real host binary on port 0 with any extra arguments, reads the port it reports on its
 * first output line, and then gathers its later standard output into a log that tests poll.
 * Destruction kills a host that is still running.
 */
#include "dedicated_host.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr char kListening[] = "listening on port ";

}  // namespace

DedicatedHost::DedicatedHost(const QStringList& extra, const QProcessEnvironment& environment) {
  process_.setProcessChannelMode(QProcess::SeparateChannels);
  process_.setProcessEnvironment(environment);
  process_.start(QStringLiteral(RELLODAN_HOST_BIN), QStringList{"--port", "0"} + extra);
  EXPECT_TRUE(process_.waitForStarted(10000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return process_.canReadLine(); }, 10000));
  const QByteArray first = process_.readLine().trimmed();
  EXPECT_TRUE(first.startsWith(kListening)) << first.toStdString();
  // sizeof counts the closing NUL, so the offset is 18: "listening on port 5123" gives "5123", and
  // toUShort gives 0 when no number follows.
  port_ = first.mid(qsizetype(sizeof kListening) - 1).toUShort();
}

DedicatedHost::~DedicatedHost() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(5000);
  }
}

QString DedicatedHost::log() {
  log_ += QString::fromUtf8(process_.readAllStandardOutput());
  return log_;
}

bool DedicatedHost::waitForLog(const QString& text, int timeoutMs) {
  return QTest::qWaitFor([&] { return log().contains(text); }, timeoutMs);
}
