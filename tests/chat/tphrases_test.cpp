/*
 * Checks the Tphrases editor bound to a PhraseButtons and to an injected writer. Opening fills
 * nine fields from the buttons. Done applies the fields to the buttons, hands all nine phrases to
 * the writer in one call and hides the editor. When the writer throws, the exception's text is
 * sent as errorRaised and the editor stays open.
 */
#include "chat/tphrases.h"

#include "chat/phrase_buttons.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

class TphrasesTest : public ::testing::Test {
 protected:
  // Declared before editor, so it is built first and already exists when the editor is given its
  // address.
  PhraseButtons buttons;
  // Every call of the writer: one per Done.
  std::vector<Tphrases::Phrases> stored;
  bool failing = false;
  Tphrases editor{&buttons, [this](const Tphrases::Phrases& phrases) {
                    // Throwing here makes Done meet a failed write, without touching a real file.
                    if (failing) throw std::runtime_error("Unable to write to /x/y.ini");
                    stored.push_back(phrases);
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
  // Sixty characters are typed, but the field keeps fifty.
  QTest::keyClicks(editor.field(2), QString(60, u'x'));
  EXPECT_EQ(editor.field(2)->text().size(), 50);
}

TEST_F(TphrasesTest, DoneAppliesStoresAllNineInOneGoAndCloses) {
  editor.openEditor();
  editor.field(3)->setText("/me dances");
  editor.field(5)->clear();
  QTest::mouseClick(done(), Qt::LeftButton);

  EXPECT_FALSE(editor.isVisible());
  EXPECT_EQ(buttons.phrase(3), "/me dances");
  EXPECT_EQ(buttons.phrase(5), "");
  ASSERT_EQ(stored.size(), 1u);
  // Phrases are numbered from 1 while the stored array starts at 0.
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(stored[0][n - 1], buttons.phrase(n)) << n;
}

TEST_F(TphrasesTest, AFailedWriteIsReportedAndTheEditorStays) {
  failing = true;
  QSignalSpy errors(&editor, &Tphrases::errorRaised);
  editor.openEditor();
  editor.field(6)->setText("Changed");
  QTest::mouseClick(done(), Qt::LeftButton);
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.at(0).at(0).toString(), "Unable to write to /x/y.ini");
  EXPECT_TRUE(stored.empty());
  // The new phrase reaches the button even though the write failed, so applying happens before
  // storing.
  EXPECT_EQ(buttons.phrase(6), "Changed");
  EXPECT_TRUE(editor.isVisible());
}

}  // namespace
