// The dedicated host under the orchestrator: what it tells a fake Agones SDK sidecar, and when.
#include "dedicated_host.h"
#include "fake_agones_sidecar.h"
#include "raw_player.h"

#include <QProcessEnvironment>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QProcessEnvironment sidecarOn(quint16 port) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("AGONES_SDK_HTTP_PORT"), QString::number(port));
  return environment;
}

void expectSdkRequests(const FakeAgonesSidecar& sidecar) {
  for (const FakeAgonesSidecar::Request& request : sidecar.requests()) {
    SCOPED_TRACE(request.path.toStdString());
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.body, "{}");
  }
}

// The sidecar may come up after the host and fail its first answers: Ready is asked again about
// every second until it is answered, once only then, and Health follows every two seconds.
TEST(Agones, ReadyIsRetriedUntilAnsweredAndHealthFollowsEveryTwoSeconds) {
  FakeAgonesSidecar sidecar;
  ASSERT_TRUE(sidecar.listen());
  sidecar.close();
  DedicatedHost host({}, sidecarOn(sidecar.port()));
  ASSERT_TRUE(host.waitForLog(
      QStringLiteral("agones: ready failed (Connection refused), trying again every second\n")))
      << host.log().toStdString();

  sidecar.failNext("/ready", 2, 503);
  ASSERT_TRUE(sidecar.listen(sidecar.port()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sidecar.requestsFor("/ready", 200).empty(); }, 20000));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return sidecar.requestsFor("/health", 200).size() >= 3; }, 20000));

  const auto ready = sidecar.requestsFor("/ready");
  ASSERT_EQ(ready.size(), 3u);
  EXPECT_EQ(ready[0].status, 503);
  EXPECT_EQ(ready[1].status, 503);
  EXPECT_EQ(ready[2].status, 200);
  EXPECT_GE(ready[1].atMs - ready[0].atMs, 800);
  // Two pings in a row, both on the two-second beat (the first may have been a retry).
  const auto health = sidecar.requestsFor("/health", 200);
  EXPECT_GE(health[2].atMs - health[1].atMs, 1500);
  EXPECT_TRUE(sidecar.requestsFor("/shutdown").empty());
  expectSdkRequests(sidecar);

  // One line for each failing streak and each answer, none for every ping.
  ASSERT_TRUE(host.waitForLog(QStringLiteral("agones: ready\n")));
  ASSERT_TRUE(host.waitForLog(QStringLiteral("agones: health\n")));
  const QString log = host.log();
  EXPECT_EQ(log.count(QStringLiteral("agones: ready failed")), 1) << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral("agones: ready\n")), 1) << log.toStdString();
  EXPECT_EQ(log.count(QStringLiteral("agones: health\n")), 1) << log.toStdString();
}

// A won game ends the session only once its last connection has left; the host then waits for
// the sidecar to stop it.
TEST(Agones, ShutdownOnceTheWonGameIsLeftByItsLastConnection) {
  FakeAgonesSidecar sidecar;
  ASSERT_TRUE(sidecar.listen());
  DedicatedHost host({"--bot-speed", "0", "--time-scale", "0.01"}, sidecarOn(sidecar.port()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !sidecar.requestsFor("/ready", 200).empty(); }, 10000));

  RawPlayer ann(host.port(), "Ann");
  RawPlayer bob(host.port(), "Bob");
  ann.send("CMD_startgame+Ann+0+0+0+1+0+0+1+");
  ann.send("CMD_justwatch+1+1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bob.sent("CMD_startgame").empty(); }, 10000));
  bob.send("CMD_justwatch+2+1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.sent("CMD_winner").empty(); }, 120000));
  EXPECT_TRUE(sidecar.requestsFor("/shutdown").empty());

  // Ann leaves; Bob is still there. Pings after her departure show that the host has moved on.
  ann.leave();
  ASSERT_TRUE(host.waitForLog(QStringLiteral("closed: slot 1\n")));
  const std::size_t pingsBefore = sidecar.requestsFor("/health").size();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return sidecar.requestsFor("/health").size() >= pingsBefore + 2; }, 10000));
  EXPECT_TRUE(sidecar.requestsFor("/shutdown").empty());

  bob.leave();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !sidecar.requestsFor("/shutdown", 200).empty(); }, 10000));
  ASSERT_TRUE(host.waitForLog(QStringLiteral("agones: shutdown\n"))) << host.log().toStdString();
  EXPECT_EQ(host.process().state(), QProcess::Running);

  // What the sidecar does next: SIGTERM.
  host.process().terminate();
  ASSERT_TRUE(host.process().waitForFinished(10000));
  EXPECT_EQ(host.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(host.process().exitCode(), 0);
  EXPECT_EQ(sidecar.requestsFor("/shutdown").size(), 1u);
  EXPECT_EQ(sidecar.requestsFor("/ready").size(), 1u);
  expectSdkRequests(sidecar);
}

}  // namespace
