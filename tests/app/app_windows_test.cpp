// All the program's windows together.
#include "app/test_windows.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// One style sheet anywhere puts a style-sheet engine in front of the style of the widgets under
// it, and every window is polished with the main one: that was a megabyte at start-up for a few
// coloured captions. The looks are set with palettes, fonts and painting instead.
TEST(AppWindows, NoWidgetCarriesAStyleSheet) {
  TestWindows windows({"Ann", "10.0.0.5"});  // two parameters: the window stays idle
  windows.chat().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.chat()));
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  const QWidgetList widgets = QApplication::allWidgets();
  EXPECT_GT(widgets.size(), 100);
  for (const QWidget* widget : widgets) {
    EXPECT_TRUE(widget->styleSheet().isEmpty())
        << widget->metaObject()->className() << " " << widget->objectName().toStdString();
  }
}

}  // namespace
