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

  QSignalSpy clicks(&button, &QAbstractButton::clicked);
  button.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
  QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(10, 6));
  EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
