// The board's keys: each does what the click it stands for does, through the same turn
// interaction, and the ring walks the markers shown.
#include "window/keyboard_play.h"
#include "window/game_board.h"
#include "window/turn_interaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Sent = std::vector<std::string>;

// Members are built in the order they are declared, so `board` and `sent` exist before `turn`
// takes the board and a pointer back to the fixture, and `turn` exists before `keys` takes both;
// reordering them would hand those constructors unbuilt objects.
struct KeysFixture : ::testing::Test {
  play::GameBoard board;
  Sent sent;
  // The turn always reports itself logged in, and each message it sends is appended to `sent`, so
  // a test can check exactly what went out and in what order.
  play::TurnInteraction turn{board,
                             {.loggedIn = [] { return true; },
                              .send = [this](std::string_view m) { sent.emplace_back(m); }}};
  play::KeyboardPlay keys{board, turn};

  // Seat 1 is the window's own seat, so the keys act for seat 1's pawns and turns.
  KeysFixture() { board.setOwnSlot(1); }

  // Seat 1 has rolled `roll` ("die1+die2"), its pawn 2 stands on square 10, the rest at start.
  void rolled(const char* roll) {
    // The position is set before the notices arrive, so the board already sees pawn 2 on square 10
    // when the roll is shown.
    board.state().position(1, 2) = 10;
    board.getnextplayer("1+1+");
    board.hisdice(std::string("1+2+") + roll + "+0+0+0+");
  }
  // Returns whether the keyboard took the key; false leaves the key for other handlers.
  bool press(int key) { return keys.keyPressed(key); }
  int focused() const { return board.view().focusedMarker; }
};

// In another seat's turn Space is still taken but sends nothing. In the own turn, Return sends one
// roll and the Space that follows sends nothing more. Only a fresh next-player notice lets the
// keypad Enter roll again.
TEST_F(KeysFixture, SpaceOrEnterRollsOnlyInTheOwnTurnAndOnlyOnce) {
  board.getnextplayer("2+1+");
  EXPECT_TRUE(press(Qt::Key_Space));  // not our turn: taken, nothing sent
  board.getnextplayer("1+1+");
  press(Qt::Key_Return);
  press(Qt::Key_Space);
  EXPECT_EQ(sent, Sent{"CMD_playerroll+1+"});
  board.getnextplayer("1+1+");
  press(Qt::Key_Enter);  // the keypad's Enter
  EXPECT_EQ(sent, (Sent{"CMD_playerroll+1+", "CMD_playerroll+1+"}));
}

// With pawn 2 on 10 and a roll of 3 and 4, marker 1 offers 13, marker 2 offers 14 and marker 3,
// their sum 7, offers 17. Marker 4 stays hidden, so the arrows cycle through 1, 2 and 3 only and
// wrap at both ends.
TEST_F(KeysFixture, APawnKeyShowsItsMarkersWithTheRingOnTheFirstAndTheArrowsWalkThem) {
  rolled("3+4");
  press(Qt::Key_2);
  ASSERT_TRUE(board.view().marker(1).visible);
  ASSERT_TRUE(board.view().marker(3).visible);
  ASSERT_FALSE(board.view().marker(4).visible);
  EXPECT_EQ(focused(), 1);
  // Round the three shown, both ways, skipping the hidden ones.
  for (const auto& [key, marker] : std::vector<std::pair<int, int>>{{Qt::Key_Right, 2},
                                                                    {Qt::Key_Right, 3},
                                                                    {Qt::Key_Right, 1},
                                                                    {Qt::Key_Left, 3},
                                                                    {Qt::Key_Left, 2}}) {
    press(key);
    EXPECT_EQ(focused(), marker);
  }
  press(Qt::Key_Enter);
  EXPECT_EQ(sent, Sent{"CMD_moveit+1+2+2+"});  // die 2, pawn 2
  EXPECT_FALSE(board.view().marker(1).visible);
  EXPECT_EQ(focused(), 0);
  EXPECT_FALSE(board.state().mayMove);
}

// A click shows the markers but no ring. Left then starts from the last shown marker and Right
// from the first; focus is reset to 0 by hand between the two checks.
TEST_F(KeysFixture, ArrowsStartFromEitherEndOfMarkersAClickShowed) {
  rolled("3+4");
  turn.piece_12MouseUp(1, 2, Qt::LeftButton);
  EXPECT_EQ(focused(), 0);
  press(Qt::Key_Left);
  EXPECT_EQ(focused(), 3);
  board.view().focusedMarker = 0;
  press(Qt::Key_Right);
  EXPECT_EQ(focused(), 1);
}

// Once Esc has cleared the markers, an arrow key has nothing to walk and leaves focus at 0.
TEST_F(KeysFixture, EscClearsMarkersAndRingAndEnterThenRollsNothing) {
  rolled("3+4");
  press(Qt::Key_2);
  press(Qt::Key_Escape);
  EXPECT_FALSE(board.view().marker(1).visible);
  EXPECT_EQ(focused(), 0);
  press(Qt::Key_Return);  // the roll is spent: nothing to send
  press(Qt::Key_Right);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(focused(), 0);
}

// Only pawn 2 was moved off the start area, so pawn 3 is still there, and the 5 held as the first
// die lets one key send its entry as option 1.
TEST_F(KeysFixture, APawnInTheStartAreaEntersOnAFiveWithOneKey) {
  rolled("5+2");
  press(Qt::Key_3);
  EXPECT_EQ(sent, Sent{"CMD_moveit+1+1+3+"});
}

// P is ignored until a dice notice shows the pass button; once the pass is sent, the button hides
// again.
TEST_F(KeysFixture, PassesOnlyWhileThePassButtonShows) {
  rolled("3+4");
  press(Qt::Key_P);
  EXPECT_TRUE(sent.empty());
  board.hisdice("1+2+1+2+0+0+1+");  // this roll may be passed
  ASSERT_TRUE(board.view().seat(1).passButton);
  press(Qt::Key_P);
  EXPECT_EQ(sent, Sent{"CMD_playerpass+1+"});
  EXPECT_FALSE(board.view().seat(1).passButton);
}

// While the refusal shows, each board key is taken but does nothing, so key 2 shows no markers.
// Esc closes the refusal and hands the keys back.
TEST_F(KeysFixture, ARefusalTakesEveryBoardKeyUntilEnterOrEscClosesIt) {
  rolled("3+4");
  turn.aerror("1+5+");
  for (int key : {Qt::Key_2, Qt::Key_Right, Qt::Key_P}) EXPECT_TRUE(press(key));
  EXPECT_FALSE(board.view().marker(1).visible);
  EXPECT_TRUE(board.view().error.visible);
  press(Qt::Key_Escape);
  EXPECT_FALSE(board.view().error.visible);
  press(Qt::Key_2);  // the move is open again
  EXPECT_TRUE(board.view().marker(1).visible);
  EXPECT_TRUE(sent.empty());
}

// Letters, Tab, F6, the up arrow and a digit past the pawn keys return false, so they are left for
// other handlers, and none of them sends anything.
TEST_F(KeysFixture, KeysTheBoardHasNoUseForAreLeftToOthers) {
  rolled("3+4");
  for (int key : {Qt::Key_A, Qt::Key_5, Qt::Key_Up, Qt::Key_Tab, Qt::Key_F6}) {
    EXPECT_FALSE(press(key)) << key;
  }
  EXPECT_TRUE(sent.empty());
}

}  // namespace
