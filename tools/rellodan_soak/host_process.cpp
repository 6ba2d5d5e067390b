/*
 * Starts the host program on a port the system picks, reads that port from the host's first output
 * line, then keeps draining its output and reports an unexpected end through exited(). port()
 * means something only after start() returns true. residentKb() reads the running child's memory
 * from /proc. The destructor cuts the signal connections before stopping the child, so a
 * deliberate shutdown is never reported as the host ending by itself.
 */
#include "host_process.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// start() takes the port from the text after this prefix; sizeof counts the closing zero, hence
// the minus one.
constexpr char kListening[] = "listening on port ";
// Used twice, once for the launch and once as a fresh deadline for the first line, so start() can
// wait up to twice this.
constexpr int kStartMs = 10000;

}  // namespace

HostProcess::HostProcess(QObject* parent) : QObject(parent) {
  // Error output goes straight to this program's stderr, so the read channel holds only standard
  // output, where the listening line appears.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

HostProcess::~HostProcess() {
  process_.disconnect(this);
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  // If terminate gets no end within five seconds, kill forces one, and the second wait reaps the
  // child.
  if (!process_.waitForFinished(5000)) process_.kill();
  process_.waitForFinished(5000);
}

bool HostProcess::start(const QString& program, const QStringList& arguments) {
  process_.start(program, QStringList{QStringLiteral("--port"), QStringLiteral("0")} + arguments);
  if (!process_.waitForStarted(kStartMs)) {
    error_ = QStringLiteral("%1 did not start: %2").arg(program, process_.errorString());
    return false;
  }
  const QDeadlineTimer deadline(kStartMs);
  // Waits until a whole line is buffered or the deadline passes; a failed wait, such as the child
  // dying, breaks out early and leaves the prefix check to report it.
  while (!process_.canReadLine() && !deadline.hasExpired()) {
    if (!process_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) break;
  }
  const QByteArray first = process_.readLine().trimmed();
  if (!first.startsWith(kListening)) {
    error_ = QStringLiteral("%1 did not listen: %2").arg(program, QString::fromUtf8(first));
    return false;
  }
  // For example "listening on port 40123" gives 40123; text that is not a number gives 0.
  port_ = first.mid(qsizetype(sizeof kListening) - 1).toUShort();
  // The log is not needed; reading it keeps the host from blocking on a full pipe.
  connect(&process_, &QProcess::readyReadStandardOutput, this,
          [this] { process_.readAllStandardOutput(); });
  connect(&process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
    emit exited(status == QProcess::CrashExit ? QStringLiteral("the host crashed")
                                              : QStringLiteral("the host ended with %1").arg(code));
  });
  return true;
}

qint64 HostProcess::residentKb() const {
  QFile status(QStringLiteral("/proc/%1/status").arg(process_.processId()));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
    if (!line.startsWith("VmRSS:")) continue;
    bool ok = false;
    // A line like "VmRSS:   12345 kB" gives 12345: the six-character label is cut, spaces trimmed,
    // and the first word parsed.
    const qint64 kb = line.mid(6).trimmed().split(' ').value(0).toLongLong(&ok);
    return ok ? kb : -1;
  }
  return -1;
}

QString findHostProgram(const QString& given) {
  if (!given.isEmpty()) return given;
  const QString here = QCoreApplication::applicationDirPath();
  for (const QString& candidate : {here + QStringLiteral("/rellodan-host"),
                                   here + QStringLiteral("/../rellodan_host/rellodan-host")}) {
    if (QFileInfo(candidate).isExecutable()) return QFileInfo(candidate).canonicalFilePath();
  }
  return QStandardPaths::findExecutable(QStringLiteral("rellodan-host"));
}
