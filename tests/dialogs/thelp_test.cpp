// The help window: its six pages, the page it opens on, and the license it carries.
#include "dialogs/thelp.h"

#include "dialogs/help_pages.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

struct HelpFixture : ::testing::Test {
  Thelp help;

  QTextEdit* frontPage() const {
    return qobject_cast<QTextEdit*>(help.findChild<QStackedWidget*>()->currentWidget());
  }
  QString caption() const { return help.findChild<QLabel*>("label_caption")->text(); }
  void click(const QString& name) {
    QTest::mouseClick(help.findChild<QPushButton*>(name), Qt::LeftButton);
  }
};

TEST_F(HelpFixture, EachButtonBringsItsPageToTheFrontUnderItsCaption) {
  const struct {
    const char* button;
    const char* page;
    const char* caption;
  } cases[] = {
      {"SelButton1", "memo1", "Overview"},      {"SelButton2", "memo2", "Connecting"},
      {"SelButton3", "memo3", "Game Play"},     {"SelButton4", "memo4", "Game Options"},
      {"SelButton5", "memo5", "Documentation"}, {"SelButton6", "memo6", "License"},
  };
  help.show();
  // From the last page back to the first, so that every page is a change.
  for (auto c = std::rbegin(cases); c != std::rend(cases); ++c) {
    SCOPED_TRACE(c->button);
    click(c->button);
    ASSERT_NE(frontPage(), nullptr);
    EXPECT_EQ(frontPage()->objectName(), c->page);
    EXPECT_EQ(caption(), c->caption);
    EXPECT_EQ(help.findChild<QPushButton*>(c->button)->text(), c->caption);
    // Every page begins with its own title and has something to say after it.
    const QTextDocument* text = frontPage()->document();
    EXPECT_EQ(text->firstBlock().text(), c->caption);
    EXPECT_GT(text->toPlainText().size(), 200);
    EXPECT_TRUE(frontPage()->isReadOnly());
    EXPECT_EQ(frontPage()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->documentMargin(), 5);
  }
}

TEST_F(HelpFixture, OpensOnOverviewThenOnThePageChosenLast) {
  help.show();
  EXPECT_EQ(frontPage()->objectName(), "memo1");
  EXPECT_EQ(caption(), "Overview");
  click("SelButton4");
  click("button_done");
  EXPECT_FALSE(help.isVisible());
  help.show();
  EXPECT_EQ(frontPage()->objectName(), "memo4");
  EXPECT_EQ(caption(), "Game Options");
}

TEST_F(HelpFixture, TheLicensePageCarriesTheNoticeAndTheWholeLicense) {
  click("SelButton6");  // a page is filled when it first comes to the front
  const QString license = help.findChild<QTextEdit*>("memo6")->toPlainText();
  for (const char* words :
       {"either version 3 of the License, or (at your option) any later version",
        "GNU GENERAL PUBLIC LICENSE", "TERMS AND CONDITIONS", "END OF TERMS AND CONDITIONS",
        "How to Apply These Terms to Your New Programs"}) {
    EXPECT_TRUE(license.contains(QLatin1String(words))) << words;
  }
  // The license's own line breaks give way to paragraphs that flow in the page.
  EXPECT_TRUE(
      license.contains("Everyone is permitted to copy and distribute verbatim copies of this "
                       "license document, but changing it is not allowed."));
}

TEST_F(HelpFixture, TheGamePlayPageListsTheBoardKeys) {
  click("SelButton3");  // a page is filled when it first comes to the front
  const QString page = help.findChild<QTextEdit*>("memo3")->toPlainText();
  for (const char* words : {"F6", "Space", "1 to 4", "Left", "Right", "Enter", "Esc"}) {
    EXPECT_TRUE(page.contains(QLatin1String(words))) << words;
  }
}

TEST_F(HelpFixture, AboutAsksForTheAboutWindow) {
  QSignalSpy wanted(&help, &Thelp::aboutWanted);
  help.show();
  click("button_about");
  EXPECT_EQ(wanted.count(), 1);
  EXPECT_TRUE(help.isVisible());
}

}  // namespace
