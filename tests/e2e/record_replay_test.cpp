// The dedicated host's game records, played back by the simulator as a user would run them.
#include "dedicated_host.h"
#include "net/wire_codec.h"
#include "raw_player.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// code stays -1 when the simulator does not finish within a minute; both tests below expect 0 or
// 1.
struct SimRun {
  int code = -1;
  QByteArray out, err;
};

SimRun replay(const QString& path) {
  QProcess sim;
  sim.start(QStringLiteral(RELLODAN_SIM_BIN), {QStringLiteral("--replay"), path});
  SimRun run;
  // On a timeout, neither the exit code nor any output is read.
  if (!sim.waitForFinished(60000)) return run;
  run.code = sim.exitCode();
  run.out = sim.readAllStandardOutput();
  run.err = sim.readAllStandardError();
  return run;
}

TEST(RecordReplay, AHostedGameReplaysToItsWinnerAndAChangedRecordIsRefused) {
  QTemporaryDir dir;
  // --record makes the host write its game record into the temporary directory, which must then
  // hold exactly one file.
  DedicatedHost host({"--bot-speed", "100", "--time-scale", "0.02", "--record", dir.path()});
  RawPlayer ann(host.port(), "Ann");
  ann.send("CMD_startgame+Ann+1+0+1+1+0+0+1+");
  ann.send("CMD_justwatch+1+1");
  // Waits up to two minutes for a winner notice. Its first field is the number the replay must
  // report after "winner".
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.sent("CMD_winner").empty(); }, 120000));
  const int winner =
      wire::FieldReader(wire::splitCommand(ann.sent("CMD_winner").front()).rest).number();
  // The directory is listed only after the host logs "record: ", so the file is there to be found.
  ASSERT_TRUE(host.waitForLog(QStringLiteral("record: ")));
  const QStringList files = QDir(dir.path()).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  const QString path = dir.filePath(files.at(0));

  const SimRun matched = replay(path);
  EXPECT_EQ(matched.code, 0) << matched.err.toStdString();
  EXPECT_TRUE(matched.out.startsWith(QByteArray("replay matched: winner ") +
                                     QByteArray::number(winner) + ", "))
      << matched.out.toStdString();

  // The same game from other dice no longer ends as recorded.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  // indexOf points at the newline, and 6 skips it plus "seed " to reach the first digit. Inserting
  // "1" there turns a seed of 42 into 142.
  const qsizetype seed = text.indexOf("\nseed ") + 6;
  text.insert(seed, "1");
  const QString changed = dir.filePath(QStringLiteral("changed.txt"));
  QFile out(changed);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(text);
  out.close();
  const SimRun diverged = replay(changed);
  // A diverged replay exits 1, names the file on standard error and writes nothing to standard
  // output.
  EXPECT_EQ(diverged.code, 1);
  EXPECT_TRUE(diverged.err.startsWith("rellodan-sim: " + changed.toUtf8() + ": replay diverged: "))
      << diverged.err.toStdString();
  EXPECT_TRUE(diverged.out.isEmpty());
}

TEST(RecordReplay, AFileThatIsNoRecordIsAClearError) {
  // The simulator's own binary is passed as the record, so parsing fails on the very first line.
  const SimRun run = replay(QStringLiteral(RELLODAN_SIM_BIN));  // a program, not a record
  EXPECT_EQ(run.code, 1);
  EXPECT_TRUE(run.err.startsWith("rellodan-sim: ")) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(": line 1: ")) << run.err.toStdString();
}

}  // namespace
