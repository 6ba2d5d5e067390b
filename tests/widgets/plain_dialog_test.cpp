/*
 * Checks that a PlainDialog takes its object name, title and fixed size from its constructor and
 * is not modal, and that showInFront makes it active again after its owner was activated over it.
 */
#include "widgets/plain_dialog.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Activation reaches the application through the window system asynchronously, so this polls the
// active window for up to 5000 ms instead of checking once.
bool becomesActive(QWidget* window) {
  return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

TEST(PlainDialog, FixedAndNonModal) {
  PlainDialog dialog("about", "Rellodan - About", QSize(300, 175));
  EXPECT_EQ(dialog.objectName(), "about");
  EXPECT_EQ(dialog.windowTitle(), "Rellodan - About");
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(dialog.minimumSize(), QSize(300, 175));
  EXPECT_EQ(dialog.maximumSize(), QSize(300, 175));
}

// A window that is open already but behind another comes to the front again.
TEST(PlainDialog, ShowInFrontBringsAnOpenWindowForward) {
  QWidget owner;
  auto* dialog = new PlainDialog("help", "Rellodan - Help File", QSize(522, 422), &owner);
  owner.show();
  dialog->showInFront();
  ASSERT_TRUE(becomesActive(dialog));
  owner.activateWindow();
  ASSERT_TRUE(becomesActive(&owner));
  dialog->showInFront();
  EXPECT_TRUE(becomesActive(dialog));
}

}  // namespace
