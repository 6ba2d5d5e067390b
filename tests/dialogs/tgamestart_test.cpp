// The game options dialog: its boxes, the limit, and the message its start button sends.
#include "dialogs/tgamestart.h"
#include "dialogs/option_box.h"
#include "net/wire_codec.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GameStartFixture : ::testing::Test {
  Tgamestart dialog;
  std::vector<std::string> sent;
  bool sendWorks = true;

  GameStartFixture() {
    dialog.setStarter({.ownName = [] { return QStringLiteral("You"); },
                       .send =
                           [this](std::string_view message) {
                             if (sendWorks) sent.emplace_back(message);
                             return sendWorks;
                           }});
  }

  void click(const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  QSpinBox* updown() { return dialog.findChild<QSpinBox*>("updown_limited"); }
};

TEST_F(GameStartFixture, FormValuesGoOutInTheHostsFieldOrder) {
  EXPECT_EQ(dialog.windowTitle(), "Rellodan - Game Start");
  EXPECT_EQ(dialog.size(), QSize(276, 352));
  dialog.show();
  click("box_fullgame");
  click("button_start");
  // Pouncing before Team Game, the limit between Team Game and Full Game.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "CMD_startgame+You+1+0+1+1+0+3+1+");
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(GameStartFixture, EveryOptionLandsInItsOwnField) {
  // Turning on exactly one option at a time shows which field it fills.
  const struct {
    const char* box;
    const char* message;
  } cases[] = {
      {"box_penalty", "CMD_startgame+Ann+1+0+0+0+0+0+0+"},
      {"box_passing", "CMD_startgame+Ann+0+1+0+0+0+0+0+"},
      {"box_blocking", "CMD_startgame+Ann+0+0+1+0+0+0+0+"},
      {"box_pouncing", "CMD_startgame+Ann+0+0+0+1+0+0+0+"},
      {"box_teamgame", "CMD_startgame+Ann+0+0+0+0+1+0+0+"},
      {"box_fullgame", "CMD_startgame+Ann+0+0+0+0+0+0+1+"},
  };
  dialog.setStarter({.ownName = [] { return QStringLiteral("Ann"); },
                     .send =
                         [this](std::string_view message) {
                           sent.emplace_back(message);
                           return true;
                         }});
  for (const auto& c : cases) {
    for (const char* name : {"box_penalty", "box_passing", "box_blocking", "box_pouncing",
                             "box_teamgame", "box_fullgame"}) {
      dialog.changebox(QString::fromLatin1(name), 0);
    }
    dialog.changebox1("updown_limited", 0);
    click(c.box);
    sent.clear();
    click("button_start");
    ASSERT_EQ(sent.size(), 1u) << c.box;
    EXPECT_EQ(sent[0], c.message) << c.box;
  }
}

TEST_F(GameStartFixture, ClickingABoxTwiceRestoresItsTagAndPicture) {
  auto* box = dialog.findChild<OptionBox*>("box_passing");
  ASSERT_NE(box, nullptr);
  const QImage unticked = box->grab().toImage();
  click("box_passing");
  EXPECT_EQ(dialog.boxValue("box_passing"), 1);
  EXPECT_NE(box->grab().toImage(), unticked);
  click("box_passing");
  EXPECT_EQ(dialog.boxValue("box_passing"), 0);
  EXPECT_EQ(box->grab().toImage(), unticked);
}

TEST_F(GameStartFixture, SettingsCanSetAndReadEveryOption) {
  dialog.changebox("box_penalty", 0);
  dialog.changebox("BOX_POUNCING", 0);  // names are matched without regard to case
  dialog.changebox("box_fullgame", 1);
  dialog.changebox("box_teamgame", 7);  // a box has only off and on
  dialog.changebox1("updown_limited", 10);
  EXPECT_EQ(dialog.boxValue("box_penalty"), 0);
  EXPECT_EQ(dialog.boxValue("box_pouncing"), 0);
  EXPECT_EQ(dialog.boxValue("box_fullgame"), 1);
  EXPECT_EQ(dialog.boxValue("box_teamgame"), 0);
  EXPECT_EQ(dialog.boxValue("box_nothing"), -1);
  EXPECT_EQ(dialog.limit(), 10);
  click("button_start");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "CMD_startgame+You+0+0+1+0+0+10+1+");
}

TEST_F(GameStartFixture, LimitStaysWithinZeroToTenWithoutWrapping) {
  QSpinBox* limit = updown();
  ASSERT_NE(limit, nullptr);
  EXPECT_EQ(limit->value(), 3);
  dialog.changebox1("updown_limited", 10);
  limit->stepUp();
  EXPECT_EQ(limit->value(), 10);
  dialog.changebox1("updown_limited", 0);
  limit->stepDown();
  EXPECT_EQ(limit->value(), 0);
  dialog.changebox1("updown_limited", 42);
  EXPECT_EQ(limit->value(), 10);
  // The arrow keys do nothing, and the box is no tab stop.
  dialog.changebox1("updown_limited", 5);
  QTest::keyClick(limit, Qt::Key_Up);
  QTest::keyClick(limit, Qt::Key_Down);
  QTest::keyClick(limit, Qt::Key_Down);
  EXPECT_EQ(limit->value(), 5);
  EXPECT_FALSE(limit->focusPolicy() & Qt::TabFocus);
  // A number typed into the edit box is clamped to the range.
  auto* edit = dialog.findChild<QLineEdit*>("edit_limited");
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, "99");
  EXPECT_LE(limit->value(), 10);
  dialog.changebox1("updown_limited", 0);
  click("button_start");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "CMD_startgame+You+1+0+1+1+0+0+0+");
}

TEST_F(GameStartFixture, AFailedSendKeepsTheDialogOpenAndSavesNothing) {
  QSignalSpy used(&dialog, &Tgamestart::optionsUsed);
  dialog.show();
  sendWorks = false;
  click("button_start");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(used.count(), 0);
  sendWorks = true;
  click("button_start");
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(used.count(), 1);
  // Starting again sends a new complete message.
  dialog.show();
  click("button_start");
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], sent[1]);
}

// The name is a field like the options after it: a "+" in it would shift every option one
// field on, and the byte 0xFF (written for "\u00FF") or a line break would cut the message.
TEST_F(GameStartFixture, TheStartersNameCannotBreakTheMessage) {
  dialog.setStarter({.ownName = [] { return QStringLiteral("Ann+Bob\u00FF\r\nCid"); },
                     .send =
                         [this](std::string_view message) {
                           sent.emplace_back(message);
                           return true;
                         }});
  click("button_start");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "CMD_startgame+Ann Bob   Cid+1+0+1+1+0+3+0+");
}

}  // namespace
