// The tally window driven by clicks: following, selecting, deleting and resetting, with the
// confirmation boxes answered by clicks too.
#include "tally/ttallylist.h"

#include "tally/tally_file.h"
#include "tally/tally_fixture.h"
#include "widgets/palette.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A base of its own, so that the folder outlives the window.
struct TallyFolder {
  QTemporaryDir folder;
  // Members are initialised in declaration order, so folder exists before this path is taken from
  // it.
  const QString path = folder.filePath(QStringLiteral("rellodantally.tld"));
};

// A base class is constructed before the members, so path is ready when window is built from it.
class TtallylistTest : public ::testing::Test, protected TallyFolder {
 protected:
  // Item rectangles and mouse clicks need a laid-out, visible window, so every test waits until it
  // is exposed.
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Children are found by object name. A wrong name gives a null pointer, which crashes the test
  // instead of failing it.
  QListWidget* list(const char* name) { return window.findChild<QListWidget*>(name); }
  QString text(const char* name) { return window.findChild<QLabel*>(name)->text(); }
  QStringList texts(const char* list) {
    QStringList found;
    for (int i = 0; i < this->list(list)->count(); ++i) found << this->list(list)->item(i)->text();
    return found;
  }
  std::vector<bool> ticks(const char* list) {
    std::vector<bool> found;
    for (int i = 0; i < this->list(list)->count(); ++i) {
      found.push_back(this->list(list)->item(i)->checkState() == Qt::Checked);
    }
    return found;
  }
  QStringList details() {
    // Gives the title, the name line and then label_1 to label_8 in that order, so the tests
    // compare the ten fields as one list.
    QStringList found{text("label_hisnametop"), text("label_hisname")};
    for (int i = 1; i <= 8; ++i) found << text(qPrintable(QStringLiteral("label_%1").arg(i)));
    return found;
  }

  // Asks the style where it draws the check box inside the row and clicks its centre, so the click
  // toggles the tick instead of only selecting the row.
  void clickTick(const char* name, int row) {
    QListWidget* list = this->list(name);
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.rect = list->visualItemRect(list->item(row));
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    const QRect tick =
        list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, tick.center());
  }
  // Clicks the middle of the row to select it; the tests use this to choose whose figures are
  // shown.
  void clickItem(const char* name, int row) {
    QListWidget* list = this->list(name);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
  }
  void click(const char* button) {
    QTest::mouseClick(window.findChild<QPushButton*>(button), Qt::LeftButton);
  }
  // Waits for the confirmation box, checks its question and clicks an answer.
  void answer(const QString& question, QMessageBox::StandardButton button) {
    QMessageBox* box = nullptr;
    // qWaitFor processes events while polling, so the box opened by the click's handler can
    // appear, and it is found by its object name.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      box = window.findChild<QMessageBox*>("confirmBox");
      return box && box->isVisible();
    }));
    EXPECT_EQ(box->text(), question);
    QTest::mouseClick(box->button(button), Qt::LeftButton);
    // The answer counts only once the box is gone from the window's children, not just hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.findChild<QMessageBox*>("confirmBox"); }));
  }

  // Follows the players by their ticks and lets them play a game the user wins.
  void followAndPlay(const QStringList& players) {
    window.setPlayersInGame(players);
    for (int row = 0; row < players.size(); ++row) clickTick("checklist", row);
    window.addgame("addtomine");
  }

  // Built from the base's path, so it reads and writes the tally file in the temporary folder.
  Ttallylist window{path};
};

TEST_F(TtallylistTest, ShowsAnEmptyTallyInItsControls) {
  EXPECT_EQ(window.windowTitle(), "Rellodan  - Tally List");
  EXPECT_EQ(window.size(), QSize(455, 349));
  EXPECT_EQ(list("listbox_tally")->palette().color(QPalette::Base), art::colours::kCream);
  EXPECT_EQ(texts("listbox_tally"), QStringList());
  EXPECT_EQ(text("mylabel_1"), "0");
  EXPECT_EQ(text("mylabel_2"), "0");
  EXPECT_FALSE(window.findChild<QLabel*>("mylabel_3")->isVisible());
  EXPECT_FALSE(window.findChild<QLabel*>("mylabel_4")->isVisible());
  // With nobody chosen, the title is empty, the name is the placeholder "XX Wins:", and all eight
  // figures are zero.
  EXPECT_EQ(details(), (QStringList{"", "XX Wins:", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(window.findChild<QPushButton*>("button_reset")->text(), "Reset Tally");
}

TEST_F(TtallylistTest, TickingAPlayerInTheGameFollowsThemOnce) {
  window.setPlayersInGame({"Kim", "Lee"});
  // Newly listed players start unticked.
  EXPECT_EQ(ticks("checklist"), (std::vector<bool>{false, false}));
  clickTick("checklist", 1);
  EXPECT_EQ(texts("listbox_tally"), QStringList{"Lee"});
  EXPECT_EQ(ticks("listbox_tally"), std::vector<bool>{true});

  // The same name in other letters is already followed: shown ticked, never added twice, and
  // unticking it here does not stop following it.
  window.setPlayersInGame({"Kim", "LEE"});
  // "LEE" is ticked because "Lee" is already followed, so names match regardless of letter case.
  EXPECT_EQ(ticks("checklist"), (std::vector<bool>{false, true}));
  clickTick("checklist", 1);
  clickTick("checklist", 1);
  // The two clicks on row 1 untick and retick LEE with no effect; row 0 then follows Kim, who is
  // added after Lee.
  clickTick("checklist", 0);
  EXPECT_EQ(texts("listbox_tally"), (QStringList{"Lee", "Kim"}));
  // The table keeps a first row with no name, then one row per followed name in the order they
  // were followed.
  EXPECT_EQ(rowsOf(window.table()),
            (QStringList{"0 0 0 0 0 0 0 0 0", "Lee 0 0 0 0 0 0 0 0", "Kim 0 0 0 0 0 0 0 0"}));
}

TEST_F(TtallylistTest, AGameRefreshesThePlayersFirstAndShowsTheNewFigures) {
  window.setPlayersInGame({"Kim"});
  clickTick("checklist", 0);
  clickItem("listbox_tally", 0);
  // The seats changed since: the refresh the window asks for says who played.
  window.setPlayersRefresh([this] { window.setPlayersInGame({"Lee", "Kim"}); });
  window.addgame("Kim");
  EXPECT_EQ(text("mylabel_1"), "1");
  EXPECT_EQ(text("mylabel_2"), "0");
  EXPECT_EQ(details(),
            (QStringList{"Kim's Tally", "Kim Wins:", "1", "1", "0", "0", "1", "1", "0", "0"}));
}

TEST_F(TtallylistTest, SelectingAnOpponentShowsTheirFigures) {
  followAndPlay({"Kim", "Lee"});
  window.setPlayersInGame({"Lee"});
  // Lee plays a second game alone and wins it, so Lee's groups read 2 1 1 0: two games, one won,
  // one lost. Kim's figures still show only the first game.
  window.addgame("Lee");
  clickItem("listbox_tally", 1);
  EXPECT_EQ(details(),
            (QStringList{"Lee's Tally", "Lee Wins:", "2", "1", "1", "0", "2", "1", "1", "0"}));
  clickItem("listbox_tally", 0);
  EXPECT_EQ(details(),
            (QStringList{"Kim's Tally", "Kim Wins:", "1", "0", "1", "0", "1", "0", "1", "0"}));
}

TEST_F(TtallylistTest, UntickingAFollowedOpponentAsksBeforeDeleting) {
  followAndPlay({"Kim", "Lee", "Amir"});
  clickItem("listbox_tally", 0);
  const QStringList kimsFigures = details();
  // The box text must match exactly as written.
  const QString question = "This will delete Kim's Tally, Are you want to delete it?";

  clickTick("listbox_tally", 0);
  answer(question, QMessageBox::No);
  EXPECT_EQ(texts("listbox_tally"), (QStringList{"Kim", "Lee", "Amir"}));
  EXPECT_EQ(ticks("listbox_tally"), (std::vector<bool>{true, true, true}));
  // Answering No keeps every row: the unnamed first row plus three players.
  EXPECT_EQ(window.table().rowCount(), 4);

  clickTick("listbox_tally", 0);
  answer(question, QMessageBox::Yes);
  EXPECT_EQ(texts("listbox_tally"), (QStringList{"Lee", "Amir"}));
  EXPECT_EQ(window.table().followed(), (QStringList{"Lee", "Amir"}));
  // Kim's figures stay in view until another name is chosen.
  EXPECT_EQ(details(), kimsFigures);
  // Row 1 is now Amir, because Kim's row is gone.
  clickItem("listbox_tally", 1);
  EXPECT_EQ(details().first(), "Amir's Tally");
}

TEST_F(TtallylistTest, ResetAsksThenForgetsEveryone) {
  followAndPlay({"Kim", "Lee"});
  clickItem("listbox_tally", 1);
  const QString question = "Are you sure you want to reset the Tally?";

  click("button_reset");
  answer(question, QMessageBox::No);
  EXPECT_EQ(texts("listbox_tally"), (QStringList{"Kim", "Lee"}));
  EXPECT_EQ(text("mylabel_1"), "1");

  click("button_reset");
  answer(question, QMessageBox::Yes);
  EXPECT_EQ(texts("listbox_tally"), QStringList());
  // After a reset, only the first row is left, with "-" in place of a name.
  EXPECT_EQ(rowsOf(window.table()), QStringList{"- 0 0 0 0 0 0 0 0"});
  EXPECT_EQ(text("mylabel_1"), "0");
  EXPECT_EQ(text("mylabel_2"), "0");
  // The last chosen name stays in the details, but its figures are now zero.
  EXPECT_EQ(details(),
            (QStringList{"Lee's Tally", "Lee Wins:", "0", "0", "0", "0", "0", "0", "0", "0"}));
  // The players in the game keep their ticks until the list is refreshed.
  EXPECT_EQ(ticks("checklist"), (std::vector<bool>{true, true}));
  window.setPlayersInGame({"Kim", "Lee"});
  EXPECT_EQ(ticks("checklist"), (std::vector<bool>{false, false}));
}

TEST_F(TtallylistTest, DoneOnlyHides) {
  followAndPlay({"Kim"});
  // Done hides the window without destroying it, so following is kept.
  click("button_done");
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(window.table().followed(), QStringList{"Kim"});
}

TEST_F(TtallylistTest, SavesEachRecordedGameAtOnce) {
  followAndPlay({"Kim"});
  // The file already holds the game right after addgame, while the window is still open.
  EXPECT_EQ(rowsOf(TallyFile(path).load().table),
            (QStringList{"0 1 1 0 0 0 0 0 0", "Kim 1 0 1 0 0 0 0 0"}));
}

TEST(TtallylistFile, LoadsAtTheStartAndSavesAtTheEnd) {
  TallyFolder files;
  ASSERT_TRUE(TallyFile(files.path).save(tally({"0 5 2 0 0 0 0 0 0", "Kim 3 1 2 0 3 1 2 0"})));
  {
    // Built inside a block, so its destructor runs at the closing brace and the file read
    // afterwards shows what it saved then.
    Ttallylist window(files.path);
    EXPECT_EQ(window.findChild<QLabel*>("mylabel_1")->text(), "5");
    EXPECT_EQ(window.findChild<QListWidget*>("listbox_tally")->item(0)->text(), "Kim");
    EXPECT_EQ(window.findChild<QMessageBox*>("loadErrorBox"), nullptr);
    window.setPlayersInGame({"Lee"});
    QListWidgetItem* lee = window.findChild<QListWidget*>("checklist")->item(0);
    // The window is never shown here, so the tick is set directly instead of being clicked.
    lee->setCheckState(Qt::Checked);  // the click itself is tested above
  }
  EXPECT_EQ(rowsOf(TallyFile(files.path).load().table),
            (QStringList{"0 5 2 0 0 0 0 0 0", "Kim 3 1 2 0 0 0 0 0", "Lee 0 0 0 0 0 0 0 0"}));
}

TEST(TtallylistFile, ShowsWhyADamagedFileCannotBeRead) {
  TallyFolder files;
  QFile damaged(files.path);
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // A short file whose first bytes are not a valid header.
  damaged.write(QByteArray("WRZX\0\0\0\0", 8));
  damaged.close();
  Ttallylist window(files.path);
  auto* box = window.findChild<QMessageBox*>("loadErrorBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->text(), files.path + " : Lzrw1 decompression : this file has no valid header !");
  // After the failed load, the table holds only its unnamed first row.
  EXPECT_EQ(window.table().rowCount(), 1);
}

}  // namespace
