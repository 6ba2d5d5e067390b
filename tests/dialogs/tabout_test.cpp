// The About window: its title drawn when it first shows, the version, and the web address handed
// to the desktop.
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
  auto* title = about.findChild<QLabel*>("image_title");
  ASSERT_NE(title, nullptr);
  // The title has no picture until the window is first shown.
  EXPECT_TRUE(title->pixmap().isNull()) << "the title was drawn before the window showed";
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  EXPECT_EQ(about.size(), QSize(300, 175));
  // The picture is drawn at the label's own size in device-independent pixels, whatever the
  // screen's pixel ratio.
  EXPECT_EQ(title->pixmap().deviceIndependentSize().toSize(), title->size());
  const std::string version(protocol::kVersionText);
  EXPECT_EQ(about.findChild<QLabel*>("label_version")->text(),
            "Version " + QString::fromStdString(version));

  auto* address = about.findChild<QLabel*>("Label7");
  ASSERT_NE(address, nullptr);
  // Clicking the address label hands its address to the opener set above, not to the desktop.
  QTest::mouseClick(address, Qt::LeftButton, {}, address->rect().center());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("https://rellodan.example"));

  QTest::mouseClick(about.findChild<QPushButton*>("Button1"), Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
