// The board's clicks in a joining window reach its connection, and a refusal from the host shows
// on the board until its OK is clicked.
#include "app/joined_seat.h"

#include <QAbstractButton>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST_F(JoinedSeatTwo, DicePawnAndPassClicksSendTheirRequests) {
  host.peer->send("CMD_nextplayer+2+1+");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return board.model().state().turnPhase == play::TurnPhase::Roll; }, 5000));
  click("dice_2");
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+"}));

  host.peer->send("CMD_hisdice+2+2+5+3+0+0+1+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.model().state().mayMove; }, 5000));
  click("piece_23");  // in its start area: enters on the 5
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+", "CMD_moveit+2+1+3+"}));

  host.peer->send("CMD_movehim+2+1+3+39+1+0+0+0+0+0+0+0+0+t+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.model().state().mayMove; }, 5000));
  click("piece_23");
  click("piece_gray2");  // die 2: from 39 to 42
  EXPECT_TRUE(receivedExactly({"CMD_playerroll+2+", "CMD_moveit+2+1+3+", "CMD_moveit+2+2+3+"}));

  host.peer->send("CMD_hisdice+2+2+1+2+0+0+1+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return board.model().view().seat(2).passButton; }, 5000));
  click("button_pass2");
  EXPECT_TRUE(receivedExactly(
      {"CMD_playerroll+2+", "CMD_moveit+2+1+3+", "CMD_moveit+2+2+3+", "CMD_playerpass+2+"}));
}

TEST_F(JoinedSeatTwo, RefusalShowsOnTheBoardUntilItsOk) {
  auto* panel = board.findChild<QWidget*>("panel_error");
  ASSERT_NE(panel, nullptr);
  host.peer->send("CMD_aerror+2+3+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, 5000));
  EXPECT_EQ(board.findChild<QLabel*>("label_error")->text(), "That dice is already used.");
  EXPECT_TRUE(sounds.started.contains("notvalid"));
  click("Image3");
  EXPECT_FALSE(panel->isVisible());
}

}  // namespace
