#include "widgets/maroon_button.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QColor edgeColour(MaroonButton& button) {
  return button.grab().toImage().pixelColor(button.width() / 2, 0);
}

// A plate shaded from light to dark, dark red while pressed, with a gold edge while it has the
// focus; the caption is bold.
TEST(MaroonButton, ShowsItsStates) {
  QWidget window;
  auto* button = new MaroonButton(QStringLiteral("Overview"), &window);
  button->setGeometry(8, 10, 121, 26);
  auto* other = new MaroonButton(QStringLiteral("Done"), &window);
  other->setGeometry(8, 50, 121, 26);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(button->font().bold());

  other->setFocus();
  const QImage plain = button->grab().toImage();
  const QPoint nearTop(6, 3);
  const QPoint nearBottom(6, 22);
  EXPECT_GT(plain.pixelColor(nearTop).red(), plain.pixelColor(nearBottom).red());
  EXPECT_EQ(edgeColour(*button), QColor(0x4a, 0x00, 0x00));

  button->setDown(true);
  EXPECT_EQ(button->grab().toImage().pixelColor(nearBottom), QColor(0x5a, 0x00, 0x00));
  button->setDown(false);

  button->setFocus();
  ASSERT_TRUE(button->hasFocus());
  EXPECT_EQ(edgeColour(*button), QColor(0xe8, 0xbe, 0x4a));
}

}  // namespace
