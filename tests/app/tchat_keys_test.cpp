// Keyboard play in a joining window: F6 or a click hands the keyboard to the board, a whole turn
// goes by keys alone with the same requests as the clicks, and the board says what it shows to a
// screen reader.
#include "app/joined_seat.h"
#include "chat/chat_entry.h"
#include "chat/chat_pane.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>

namespace {

struct KeyboardTurn : JoinedSeatTwo {
  void SetUp() override {
    JoinedSeatTwo::SetUp();
    chat.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chat));
  }
  // A key as the keyboard gives it: to whichever widget has the focus.
  void key(int k) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, static_cast<Qt::Key>(k));
  }
  void sendAndWait(const char* notice, const std::function<bool()>& until) {
    host.peer->send(notice);
    ASSERT_TRUE(QTest::qWaitFor(until, 5000)) << notice;
  }
  bool mayMove() const { return board.model().state().mayMove; }
  // The colour of the margin left of the board picture, where the focus frame is drawn.
  QColor marginColour() {
    const QImage image = board.grab().toImage();
    return image.pixelColor(qRound(2 * board.scale()), qRound(250 * board.scale()));
  }
  static bool isFocusBlue(const QColor& c) { return c.blue() > 150 && c.red() < 80; }
  QWidget* ring() { return widget("focus_ring"); }
  std::string spoken(const char* name, QAccessible::Text text) {
    QWidget* target = board.objectName() == QLatin1String(name) ? &board : widget(name);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(target);
    return face ? face->text(text).toStdString() : std::string();
  }
};

TEST_F(KeyboardTurn, AWholeTurnByKeysFromF6BackToTheChat) {
  ASSERT_TRUE(chat.mychat()->hasFocus());
  EXPECT_FALSE(isFocusBlue(marginColour()));
  key(Qt::Key_F6);
  ASSERT_TRUE(board.hasFocus());
  EXPECT_TRUE(isFocusBlue(marginColour()));

  sendAndWait("CMD_nextplayer+2+1+",
              [&] { return board.model().state().turnPhase == play::TurnPhase::Roll; });
  key(Qt::Key_Space);
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+"}));

  // Doubles of 5: pawn 3 comes out with one key on die 1.
  sendAndWait("CMD_hisdice+2+2+5+5+5+5+0+", [&] { return mayMove(); });
  key(Qt::Key_3);
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+", "CMD_moveit+2+1+3+"}));
  sendAndWait("CMD_movehim+2+1+3+39+1+0+0+0+0+0+0+5+5+t+", [&] { return mayMove(); });

  // Die 2, the two extras and their sum: markers 2, 6, 7 and 8, the ring on the first.
  key(Qt::Key_3);
  ASSERT_TRUE(ring()->isVisible());
  EXPECT_TRUE(ring()->geometry().contains(widget("piece_gray2")->geometry()));
  key(Qt::Key_Escape);
  EXPECT_FALSE(widget("piece_gray2")->isVisible());
  EXPECT_FALSE(ring()->isVisible());
  key(Qt::Key_3);
  for (int k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}) key(k);
  EXPECT_TRUE(ring()->geometry().contains(widget("piece_gray8")->geometry()));
  EXPECT_EQ(spoken("label_status", QAccessible::Description),
            "Your Turn. Pawn 3: 10 squares with both doubles extras. Enter moves there, Left "
            "and Right choose another.");
  key(Qt::Key_Return);
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+", "CMD_moveit+2+1+3+", "CMD_moveit+2+8+3+"}));

  sendAndWait("CMD_hisdice+2+2+1+2+0+0+1+", [&] { return mayMove(); });
  key(Qt::Key_P);
  EXPECT_TRUE(receivedExactly(
      {"CMD_playerroll+2+", "CMD_moveit+2+1+3+", "CMD_moveit+2+8+3+", "CMD_playerpass+2+"}));

  key(Qt::Key_F6);
  EXPECT_TRUE(chat.mychat()->hasFocus());
  EXPECT_FALSE(isFocusBlue(marginColour()));
  // The chat's keys are its own again.
  key(Qt::Key_P);
  EXPECT_EQ(chat.mychat()->text(), "p");
  EXPECT_EQ(host.received.size(), 4);
}

TEST_F(KeyboardTurn, AClickOnTheBoardTakesTheKeyboardAndAClickInTheChatGivesItBack) {
  QTest::mouseClick(widget("theboard"), Qt::LeftButton);
  EXPECT_TRUE(board.hasFocus());
  QTest::mouseClick(chat.mainchat()->viewport(), Qt::LeftButton);
  EXPECT_TRUE(chat.mychat()->hasFocus());
  QTest::mouseClick(widget("piece_21"), Qt::LeftButton);
  EXPECT_TRUE(board.hasFocus());
  QTest::mouseClick(chat.mychat(), Qt::LeftButton);
  EXPECT_TRUE(chat.mychat()->hasFocus());
  // Moving the focus never sent anything.
  EXPECT_TRUE(host.received.isEmpty());
}

TEST_F(KeyboardTurn, ARefusalIsClosedByKey) {
  key(Qt::Key_F6);
  sendAndWait("CMD_aerror+2+5+", [&] { return widget("panel_error")->isVisible(); });
  EXPECT_EQ(spoken("panel_board", QAccessible::Description),
            "That is not a valid move. Enter closes this.");
  key(Qt::Key_Return);
  EXPECT_FALSE(widget("panel_error")->isVisible());
}

TEST_F(KeyboardTurn, EveryBoardWidgetHasANameAndTheDiceAndTurnADescription) {
  sendAndWait("CMD_nextplayer+2+1+", [&] { return board.model().state().seatToMove == 2; });
  const struct {
    const char* widget;
    const char* name;
    const char* description;
  } cases[] = {
      {"panel_board", "Game board", "Your Turn. Space rolls."},
      {"label_status", "Your Turn.", "Your Turn. Space rolls."},
      {"dice_1", "Die 1", "Ready to roll"},
      {"dice_2", "Die 2", "Ready to roll"},
      {"piece_11", "Yellow pawn 1", ""},
      {"piece_43", "Red pawn 3", ""},
      {"piece_gray8", "Target marker 8", ""},
      {"label_playername2", "Green seat: Raza", "Raza"},  // the bot's name, its hint
      {"image_turn3", "Magenta turn frame", ""},
      {"image_bonus1", "Capture bonus", ""},
      {"image_bonus4", "Doubles extra die", ""},
      {"button_pass2", "Pass", ""},
      {"button_start", "Start Game", ""},
      {"Image3", "OK", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.widget);
    EXPECT_EQ(spoken(c.widget, QAccessible::Name), c.name);
    EXPECT_EQ(spoken(c.widget, QAccessible::Description), c.description);
  }
  // Nothing on the board goes unnamed; a label is named by its text, and an empty one says
  // nothing.
  for (QWidget* child : board.findChildren<QWidget*>()) {
    const auto* label = qobject_cast<QLabel*>(child);
    if (label && label->text().isEmpty()) continue;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->text(QAccessible::Name).isEmpty()) << child->objectName().toStdString();
  }

  host.peer->send("CMD_hisdice+2+2+6+3+0+0+0+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return mayMove(); }, 5000));
  EXPECT_EQ(spoken("dice_1", QAccessible::Description), "Shows 6");
  EXPECT_EQ(spoken("label_status", QAccessible::Description),
            "Your Turn. Keys 1 to 4 choose a pawn.");
}

}  // namespace
