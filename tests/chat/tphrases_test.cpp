#include "chat/tphrases.h"

#include "chat/phrase_buttons.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

class TphrasesTest : public ::testing::Test {
 protected:
  PhraseButtons buttons;
  std::vector<std::pair<QString, QString>> written;
  QString failingKey;
  Tphrases editor{&buttons, [this](const QString& key, const QString& value) {
                    if (key == failingKey) throw std::runtime_error("Unable to write to /x/y.ini");
                    written.emplace_back(key, value);
                  }};

  QPushButton* done() { return editor.findChild<QPushButton*>("button_done"); }
};

TEST_F(TphrasesTest, OpensWithTheButtonsPhrasesAndLimitsTheirLength) {
  EXPECT_EQ(editor.windowTitle(), "Rellodan - Phrase Buttons ");
  buttons.setPhrase(4, "Superb!");
  editor.openEditor();
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editor.findChild<QLineEdit*>("phrase1")->text(), "Way To Go!");
  EXPECT_EQ(editor.field(4)->text(), "Superb!");
  editor.field(2)->clear();
  QTest::keyClicks(editor.field(2), QString(60, u'x'));
  EXPECT_EQ(editor.field(2)->text().size(), 50);
}

TEST_F(TphrasesTest, DoneAppliesStoresAllNineAndCloses) {
  editor.openEditor();
  editor.field(3)->setText("/me dances");
  editor.field(5)->clear();
  QTest::mouseClick(done(), Qt::LeftButton);

  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(buttons.phrase(3), "/me dances");
  EXPECT_EQ(buttons.phrase(5), "");
  ASSERT_EQ(written.size(), 9u);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(written[n - 1].first, QStringLiteral("Phrase%1").arg(n));
    EXPECT_EQ(written[n - 1].second, buttons.phrase(n));
  }
}

TEST_F(TphrasesTest, AFailedWriteIsReportedStopsTheWritesAndTheEditorStays) {
  failingKey = "Phrase4";
  QSignalSpy errors(&editor, &Tphrases::errorRaised);
  editor.openEditor();
  editor.field(6)->setText("Changed");
  QTest::mouseClick(done(), Qt::LeftButton);
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.at(0).at(0).toString(), "Unable to write to /x/y.ini");
  EXPECT_EQ(written.size(), 3u);
  EXPECT_EQ(buttons.phrase(6), "Changed");
  EXPECT_TRUE(editor.isVisible());
}

}  // namespace
