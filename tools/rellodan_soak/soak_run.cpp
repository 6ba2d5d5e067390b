/*
 * Drives one soak on the event loop: exec() finds and starts the host, begin() joins the first
 * chatter and, once it is in, the other chatters and the probe, then a repeating report timer and
 * a one-shot end timer take over. Each report samples the host's memory, prints the counts and the
 * probe times since the previous report, and fails the run when no game has finished for a while.
 * finish() holds the final memory to the baseline and requires at least one game. fail() may be
 * reached from several places; only its first reason is kept, and it ends the loop with 1.
 */
#include "soak_run.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace {

// Games must keep finishing: a run fails when none has for this long.
constexpr int kStallSeconds = 60;
// The memory at the end may be this much above the baseline.
constexpr double kMemoryGrowth = 1.10;

// Takes a copy because nth_element reorders it; with an even count this gives the upper middle, so
// {1, 2, 3, 4} gives 3, and an empty list gives 0.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double worst(const std::vector<double>& values) {
  return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

double megabytes(qint64 kb) { return double(kb) / 1024.0; }

void print(const QString& line) {
  std::printf("%s\n", line.toUtf8().constData());
  // Flushed at once so each line shows up even when the output goes to a pipe.
  std::fflush(stdout);
}

}  // namespace

SoakRun::SoakRun(SoakOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)) {
  reportTimer_.setInterval(options_.reportSeconds * 1000);
  connect(&reportTimer_, &QTimer::timeout, this, &SoakRun::report);
  // A host that ends on its own fails the run.
  connect(&host_, &HostProcess::exited, this, &SoakRun::fail);
}

int SoakRun::exec() {
  const QString program = findHostProgram(options_.hostProgram);
  if (program.isEmpty()) {
    std::fprintf(stderr, "rellodan-soak: rellodan-host not found; give it with --host\n");
    return 1;
  }
  if (!host_.start(program,
                   {QStringLiteral("--bot-speed"), QString::number(options_.botSpeedMs),
                    QStringLiteral("--time-scale"), QString::number(options_.timeScale)})) {
    std::fprintf(stderr, "rellodan-soak: %s\n", host_.error().toUtf8().constData());
    return 1;
  }
  print(QStringLiteral("host %1 on port %2, %3 chatters for %4 s")
            .arg(program)
            .arg(host_.port())
            .arg(options_.chatters)
            .arg(options_.seconds));
  begin();
  // Returns the code given to QCoreApplication::exit: 0 from finish() or 1 from fail().
  return QCoreApplication::exec();
}

void SoakRun::begin() {
  clock_.start();
  // The game master must hold slot 1: it joins first and the others once it is in.
  auto first = std::make_unique<Chatter>("soak1", host_.port(), 0, counts_);
  master_ = std::make_unique<GameMaster>(first->client(), counts_);
  // The game master works through this connection, so losing it fails the run instead of
  // rejoining.
  connect(&first->client(), &SoakClient::lost, this,
          [this] { fail(QStringLiteral("the game master lost its connection")); });
  connect(&first->client(), &SoakClient::joined, this, [this] {
    // joined fires on every login; an existing probe shows the others have already been started.
    if (probe_) return;
    for (int n = 2; n <= options_.chatters; ++n) {
      chatters_.push_back(std::make_unique<Chatter>("soak" + std::to_string(n), host_.port(),
                                                    options_.churnLines, counts_));
      chatters_.back()->client().join();
    }
    probe_ = std::make_unique<Probe>(host_.port(), counts_);
    probe_->client().join();
  });
  first->client().join();
  chatters_.push_back(std::move(first));
  reportTimer_.start();
  // The end is scheduled separately from the reports, so with 600 s and a report every 10 s the
  // last report and the end fall close together.
  QTimer::singleShot(options_.seconds * 1000, this, &SoakRun::finish);
}

void SoakRun::report() {
  lastReportMs_ = clock_.elapsed();
  // Rounded to the nearest second, so 9998 ms prints as 10.
  const qint64 seconds = (lastReportMs_ + 500) / 1000;
  lastKb_ = host_.residentKb();
  // The first report at or after the baseline time sets the baseline, and only once; with the
  // defaults that is the report at 60 s.
  if (baselineKb_ < 0 && seconds >= options_.baselineSeconds) baselineKb_ = lastKb_;
  print(QStringLiteral("%1 s  host %2 MB  games %3  chat lines %4  reconnects %5  "
                       "probe median %6 ms worst %7 ms")
            .arg(seconds, 5)
            .arg(megabytes(lastKb_), 0, 'f', 1)
            .arg(counts_.games)
            .arg(counts_.chatLines)
            .arg(counts_.reconnects)
            .arg(median(counts_.probeMs), 0, 'f', 2)
            .arg(worst(counts_.probeMs), 0, 'f', 2));
  counts_.probeMs.clear();
  const qint64 idleMs =
      counts_.sinceLastGame.isValid() ? counts_.sinceLastGame.elapsed() : clock_.elapsed();
  if (idleMs > kStallSeconds * 1000) {
    fail(QStringLiteral("no game finished in the last %1 s").arg(kStallSeconds));
  }
}

void SoakRun::finish() {
  reportTimer_.stop();
  // The last report stands for the end unless it is stale.
  if (clock_.elapsed() - lastReportMs_ > 500) report();
  if (!failure_.isEmpty()) return;
  print(QStringLiteral("games finished %1, chat lines %2, reconnects %3")
            .arg(counts_.games)
            .arg(counts_.chatLines)
            .arg(counts_.reconnects));
  print(QStringLiteral("probe over the run: median %1 ms, worst %2 ms, %3 probes")
            .arg(median(counts_.allProbeMs), 0, 'f', 2)
            .arg(worst(counts_.allProbeMs), 0, 'f', 2)
            .arg(counts_.allProbeMs.size()));
  // A run shorter than the baseline time takes the final sample as its baseline, so it shows 0 %
  // growth.
  if (baselineKb_ < 0) baselineKb_ = lastKb_;
  print(QStringLiteral("host memory: %1 MB after %2 s, %3 MB at the end (%4 %)")
            .arg(megabytes(baselineKb_), 0, 'f', 1)
            .arg(options_.baselineSeconds)
            .arg(megabytes(lastKb_), 0, 'f', 1)
            .arg(100.0 * (double(lastKb_) / double(baselineKb_) - 1.0), 0, 'f', 1));
  if (lastKb_ < 0) return fail(QStringLiteral("the host's memory could not be read"));
  // For example a 100000 kB baseline allows up to 110000 kB at the end.
  if (double(lastKb_) > kMemoryGrowth * double(baselineKb_)) {
    return fail(QStringLiteral("the host's memory grew more than 10 %"));
  }
  if (counts_.games == 0) return fail(QStringLiteral("no game finished"));
  print(QStringLiteral("soak passed"));
  QCoreApplication::exit(0);
}

void SoakRun::fail(const QString& reason) {
  // Later failures, such as the host ending after a memory failure, are not reported again.
  if (!failure_.isEmpty()) return;
  failure_ = reason;
  reportTimer_.stop();
  print(QStringLiteral("soak failed: %1").arg(reason));
  QCoreApplication::exit(1);
}
