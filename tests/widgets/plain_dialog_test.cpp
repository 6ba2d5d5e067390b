#include "widgets/plain_dialog.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The dialog is made once and kept: closing only hides it, so showing it again needs no rebuild.
TEST(PlainDialog, FixedNonModalAndClosingOnlyHides) {
  QWidget owner;
  QPointer<PlainDialog> dialog =
      new PlainDialog("about", "Rellodan - About", QSize(300, 175), &owner);
  EXPECT_EQ(dialog->objectName(), "about");
  EXPECT_EQ(dialog->windowTitle(), "Rellodan - About");
  EXPECT_FALSE(dialog->isModal());
  EXPECT_EQ(dialog->minimumSize(), QSize(300, 175));
  EXPECT_EQ(dialog->maximumSize(), QSize(300, 175));

  for (int round = 0; round < 2; ++round) {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    auto* buttons = dialog->findChild<QDialogButtonBox*>("closeButtons");
    ASSERT_NE(buttons, nullptr);
    // The closing button keeps to the bottom edge, below any content.
    EXPECT_GT(buttons->geometry().top(), dialog->height() / 2);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Close), Qt::LeftButton);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_FALSE(dialog->isVisible());
  }
}

}  // namespace
