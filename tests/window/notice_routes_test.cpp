// The board side's route table: a game notice reaches the board, a refusal the turn interaction,
// and the window's own messages are left to the window.
#include "window/notice_routes.h"
#include "window/game_board.h"
#include "window/turn_interaction.h"

#include <gtest/gtest.h>

namespace {

struct NoticeRoutes : ::testing::Test {
  play::GameBoard board;
  play::TurnInteraction turn{board, {.loggedIn = [] { return true; }, .send = [](auto) {}}};

  NoticeRoutes() { board.setOwnSlot(1); }
  bool route(std::string_view message) {
    return play::routeNotice(board, turn, wire::splitCommand(message));
  }
};

TEST_F(NoticeRoutes, NoticesReachTheBoardAndRefusalsTheTurn) {
  EXPECT_TRUE(route("CMD_startgame+Ann+0+0+0+0+t+f+0+0+0+"));
  EXPECT_TRUE(board.view().seat(4).notPlaying);
  EXPECT_TRUE(route("CMD_nextplayer+2+1+"));
  EXPECT_EQ(board.state().seatToMove, 2);
  EXPECT_TRUE(route("CMD_aerror+1+5+"));
  EXPECT_EQ(board.view().error.text, "That is not a valid move.");
}

TEST_F(NoticeRoutes, TheWindowsOwnMessagesAreNotTheBoards) {
  for (const char* own :
       {"CMD_sendlogininfo+1+", "CMD_chat+Ann chats: hi", "CMD_newplayerinfo+2+Bob", "CMD_full+",
        "CMD_justwatching+1+1", "CMD_nextplayer", ""}) {
    EXPECT_FALSE(route(own)) << own;
  }
  EXPECT_EQ(board.state().seatToMove, 0);
}

TEST_F(NoticeRoutes, ANumberThatDoesNotConvertReachesTheCaller) {
  EXPECT_THROW(route("CMD_winner+x+"), wire::ConversionError);
}

}  // namespace
