/*
 * Checks the one-copy guard. A first claim on a name succeeds, while a second claim on the same
 * name fails and makes the first emit activationRequested, with a "<name>.lock" file in
 * XDG_RUNTIME_DIR. A guard that cannot be set up still lets the claim succeed.
 */
#include "app/single_instance.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

TEST(SingleInstance, SecondClaimAsksTheFirstToComeForward) {
  QTemporaryDir runtime;
  ASSERT_TRUE(runtime.isValid());
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  // The runtime folder gets owner-only permissions, as the XDG base directory rules require for
  // that folder.
  QFile::setPermissions(runtime.path(),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

  SingleInstance first(QStringLiteral("duvi38"));
  ASSERT_TRUE(first.claim());
  QSignalSpy activation(&first, &SingleInstance::activationRequested);

  // The notification blocks while the first copy answers, so it runs from the event loop.
  bool secondClaimed = true;
  QTimer::singleShot(0, [&] {
    SingleInstance second(QStringLiteral("duvi38"));
    secondClaimed = second.claim();
  });
  EXPECT_TRUE(activation.wait(5000));
  EXPECT_FALSE(secondClaimed);
  EXPECT_TRUE(QFile::exists(runtime.path() + "/duvi38.lock"));
  qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstance, AGuardThatCannotBeSetUpLetsTheProgramRun) {
  SingleInstance unguarded(QStringLiteral("no-such-folder/duvi38"));
  EXPECT_TRUE(unguarded.claim());
}

}  // namespace
