#include "widgets/image_button.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A picture drawn at twice the pixels shows at its logical size, and the button takes that size.
TEST(ImageButton, TakesItsPicturesLogicalSizeAndReportsClicks) {
  ImageButton button;
  button.setPicture([](qreal) {
    QPixmap picture(40, 24);
    picture.fill(Qt::red);
    picture.setDevicePixelRatio(2);
    return picture;
  });
  EXPECT_EQ(button.size(), QSize(20, 12));
  EXPECT_EQ(button.sizeHint(), QSize(20, 12));
  // At a scale it asks for the picture with as many more pixels, and grows by as much.
  qreal asked = 0;
  button.setPicture([&asked](qreal dpr) {
    asked = dpr;
    QPixmap picture(qRound(20 * dpr), qRound(12 * dpr));
    picture.setDevicePixelRatio(dpr);
    return picture;
  });
  button.setScale(1.5);
  EXPECT_DOUBLE_EQ(asked, 1.5 * button.devicePixelRatioF());
  EXPECT_EQ(button.size(), QSize(30, 18));
  button.setScale(1.0);
  EXPECT_EQ(button.size(), QSize(20, 12));

  QSignalSpy clicks(&button, &QAbstractButton::clicked);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 6));
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
