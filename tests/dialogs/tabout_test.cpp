// The About window: the version, and the web address handed to the desktop.
#include "dialogs/tabout.h"

#include "net/protocol.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Tabout, ShowsTheVersionAndOpensTheWebAddress) {
  Tabout about;
  std::vector<QUrl> opened;
  about.setLinkOpener([&](const QUrl& address) { opened.push_back(address); });
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(about.size(), QSize(300, 175));
  const std::string version(protocol::kVersionText);
  EXPECT_EQ(about.findChild<QLabel*>("label_version")->text(),
            "Version " + QString::fromStdString(version));

  auto* address = about.findChild<QLabel*>("Label7");
  ASSERT_NE(address, nullptr);
  QTest::mouseClick(address, Qt::LeftButton, {}, address->rect().center());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("https://rellodan.example"));

  QTest::mouseClick(about.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
