// The download, help and About windows at their fixed sizes: every text fits where it stands
// and no control covers another.
#include "dialogs/tabout.h"
#include "dialogs/tdownload.h"
#include "dialogs/thelp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Labels and buttons are the widgets whose text size is checked.
bool isControl(const QWidget* widget) {
  return qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
}

void expectTextFits(const QWidget* widget) {
  const std::string name = widget->objectName().toStdString();
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    if (label->text().isEmpty()) return;
    // A wrapping label's size hint does not match its final width, so the test asks how tall it
    // must be at its real width.
    if (label->wordWrap()) {
      EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
    } else {
      EXPECT_LE(label->sizeHint().width(), label->width()) << name;
      EXPECT_LE(label->sizeHint().height(), label->height()) << name;
    }
  } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    EXPECT_LE(button->sizeHint().width(), button->width()) << name;
    // A button must fit its full hint width, but only the height of one text line.
    EXPECT_LE(button->fontMetrics().height(), button->height()) << name;
  }
}

void expectNothingClippedOrCovered(const QWidget* parent) {
  // Only direct children are taken, so every geometry compared here is in the same parent's
  // coordinates.
  const QList<QWidget*> children = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (const QWidget* child : children) {
    // Hidden widgets and separate windows are not part of this layout.
    if (!child->isVisible() || child->isWindow()) continue;
    const std::string name = child->objectName().toStdString();
    EXPECT_TRUE(parent->rect().contains(child->geometry())) << name;
    if (isControl(child)) expectTextFits(child);
    for (const QWidget* other : children) {
      if (other == child || !other->isVisible() || other->isWindow()) continue;
      // Every ordered pair of visible siblings is compared, so each overlap is reported from both
      // sides.
      EXPECT_FALSE(child->geometry().intersects(other->geometry()))
          << name << " covers " << other->objectName().toStdString();
    }
    // Panels are looked into; the pages keep their own scrolling text.
    if (qobject_cast<const QFrame*>(child) && !isControl(child) &&
        !child->inherits("QAbstractScrollArea") && !child->inherits("QStackedWidget")) {
      expectNothingClippedOrCovered(child);
    }
  }
}

TEST(DialogLayout, EveryTextFitsAndNoControlCoversAnother) {
  auto download = std::make_unique<Tdownload>();
  // The longest status lines it writes.
  download->findChild<QLabel*>("infolabel")->setText("Download has been aborted.");
  // Sets the longest texts before showing, so the labels are measured at their widest content.
  download->findChild<QLabel*>("infolabel3")->setText("Downloading: dorsetup.exe");
  // The array owns all three windows; download is moved in after its labels have been set.
  const std::unique_ptr<QWidget> windows[] = {std::move(download), std::make_unique<Thelp>(),
                                              std::make_unique<Tabout>()};
  for (const auto& window : windows) {
    SCOPED_TRACE(window->objectName().toStdString());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    expectNothingClippedOrCovered(window.get());
  }
}

}  // namespace
