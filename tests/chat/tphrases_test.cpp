#include "chat/tphrases.h"

#include "chat/phrase_buttons.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TphrasesTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path = dir.filePath("wexalobby.ini");
  PhraseButtons buttons;
  Tphrases editor{&buttons, IniFile(path), "rellodan"};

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
  const IniFile ini(path);
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(ini.readString("rellodan", QStringLiteral("Phrase%1").arg(n), "missing"),
              buttons.phrase(n));
  }
}

TEST_F(TphrasesTest, AFailedWriteIsReportedAndTheEditorStays) {
  ASSERT_TRUE(QDir(path).mkpath("."));  // a folder where the file should be
  QSignalSpy errors(&editor, &Tphrases::errorRaised);
  editor.openEditor();
  editor.field(1)->setText("Changed");
  QTest::mouseClick(done(), Qt::LeftButton);
  ASSERT_EQ(errors.count(), 1);
  EXPECT_EQ(errors.at(0).at(0).toString(), "Unable to write to " + path);
  EXPECT_EQ(buttons.phrase(1), "Changed");
  EXPECT_TRUE(editor.isVisible());
}

}  // namespace
