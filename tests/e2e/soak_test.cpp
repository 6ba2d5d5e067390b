// The soak against the real dedicated host: a short run with quick churn passes and says what it
// measured; without a host to start it fails.
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

void startSoak(QProcess& soak, const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Freed memory kept aside by the address checker would read as growth of the host.
  environment.insert(QStringLiteral("ASAN_OPTIONS"),
                     environment.value(QStringLiteral("ASAN_OPTIONS")) +
                         QStringLiteral(":quarantine_size_mb=0"));
  soak.setProcessEnvironment(environment);
  soak.start(QStringLiteral(RELLODAN_SOAK_BIN), arguments);
}

TEST(Soak, ShortRunWithChurnAndGamesPasses) {
  QProcess soak;
  startSoak(soak, {"--host", RELLODAN_HOST_BIN, "--seconds", "12", "--report", "3", "--baseline",
                   "3", "--churn", "20", "--bot-speed", "0", "--time-scale", "0.01"});
  ASSERT_TRUE(soak.waitForFinished(60000));
  const QString out = QString::fromUtf8(soak.readAllStandardOutput());
  EXPECT_EQ(soak.exitCode(), 0) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("soak passed"))) << out.toStdString();
  EXPECT_TRUE(out.contains(QStringLiteral("host memory: "))) << out.toStdString();
  const QRegularExpression counts(
      QStringLiteral("games finished (\\d+), chat lines (\\d+), "
                     "reconnects (\\d+)"));
  const QRegularExpressionMatch match = counts.match(out);
  ASSERT_TRUE(match.hasMatch()) << out.toStdString();
  EXPECT_GT(match.captured(1).toInt(), 0);
  EXPECT_GT(match.captured(2).toInt(), 100);
  EXPECT_GT(match.captured(3).toInt(), 0);
}

TEST(Soak, FailsWhenTheHostCannotStart) {
  QProcess soak;
  startSoak(soak, {"--host", "/nonexistent/rellodan-host", "--seconds", "5"});
  ASSERT_TRUE(soak.waitForFinished(30000));
  EXPECT_EQ(soak.exitCode(), 1);
  EXPECT_TRUE(soak.readAllStandardError().contains("did not start"));
}

}  // namespace
