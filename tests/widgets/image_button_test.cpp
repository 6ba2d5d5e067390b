#include "widgets/image_button.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The button takes its picture's logical size without drawing it; the picture is drawn when the
// button is painted, at as many more pixels as its scale asks.
TEST(ImageButton, TakesItsPicturesLogicalSizeAndReportsClicks) {
  ImageButton button;
  button.setPicture(
      [](qreal) {
        QPixmap picture(40, 24);
        picture.fill(Qt::red);
        picture.setDevicePixelRatio(2);
        return picture;
      },
      QSize(20, 12));
  EXPECT_EQ(button.size(), QSize(20, 12));
  EXPECT_EQ(button.sizeHint(), QSize(20, 12));
  qreal asked = 0;
  button.setPicture(
      [&asked](qreal dpr) {
        asked = dpr;
        QPixmap picture(qRound(20 * dpr), qRound(12 * dpr));
        picture.setDevicePixelRatio(dpr);
        return picture;
      },
      QSize(20, 12));
  button.setScale(1.5);
  EXPECT_EQ(button.size(), QSize(30, 18));
  EXPECT_EQ(asked, 0) << "drawn before it was painted";
  button.grab();
  EXPECT_DOUBLE_EQ(asked, 1.5 * button.devicePixelRatioF());
  button.setScale(1.0);
  EXPECT_EQ(button.size(), QSize(20, 12));

  QSignalSpy clicks(&button, &QAbstractButton::clicked);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 6));
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
