// Text from outside shows as it is: in labels, tooltips and message boxes.
#include "widgets/plain_text.h"
#include "support/shown_tooltip.h"
#include "widgets/message_box.h"
#include "widgets/single_message_box.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace {

const QString kMarkupName = QStringLiteral(R"(<h1>HUGE</h1><img src="/some/local/file.png">)");

TEST(PlainText, ToolTipsShowTheirTextLiterally) {
  // An escaped text without a tag would pass for plain text and show its entities.
  for (const QString& text :
       {kMarkupName, QStringLiteral("Tom & Jerry"), QStringLiteral("a &lt; b"),
        QStringLiteral("Not  Found\nfor <b>you</b>"), QStringLiteral("x")}) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(shownToolTip(plainToolTip(text)), text);
  }
  EXPECT_EQ(plainToolTip(QString()), QString());  // no tooltip stays no tooltip
}

TEST(PlainText, LabelsAndBoxesTakeNoMarkup) {
  QWidget owner;
  QLabel* label = newPlainLabel(&owner, kMarkupName);
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_EQ(label->text(), kMarkupName);
  QMessageBox* box = showMessage(&owner, QMessageBox::Warning, kMarkupName, "box");
  EXPECT_EQ(box->textFormat(), Qt::PlainText);
  EXPECT_EQ(box->text(), kMarkupName);
  EXPECT_FALSE(box->isModal());
}

TEST(SingleMessageBox, HoldsBackTextsWhileItsBoxIsUpAndCountsThem) {
  QWidget owner;
  std::vector<int> closings;
  SingleMessageBox errors(&owner, "errorBox", [&](int held) { closings.push_back(held); });
  const auto openBoxes = [&] {
    QList<QMessageBox*> open;
    for (QMessageBox* box : owner.findChildren<QMessageBox*>("errorBox")) {
      if (box->isVisible()) open << box;
    }
    return open;
  };

  errors.show("first");
  errors.show("second");
  errors.show("third");
  ASSERT_EQ(openBoxes().size(), 1);
  EXPECT_EQ(openBoxes().front()->text(), "first");
  EXPECT_TRUE(closings.empty());
  openBoxes().front()->accept();
  EXPECT_EQ(closings, std::vector<int>{2});

  // Closed, the next text has a box of its own at once, even before the old one is deleted.
  errors.show("fourth");
  ASSERT_EQ(openBoxes().size(), 1);
  EXPECT_EQ(openBoxes().front()->text(), "fourth");
  openBoxes().front()->reject();
  EXPECT_EQ(closings, (std::vector<int>{2, 0}));
}

}  // namespace
