// The turn on the board: dice, pawns, markers, pass and the refusal panel, on a board whose
// mirror the tests set up directly or through the host's notices.
#include "window/turn_interaction.h"
#include "window/game_board.h"
#include "window/recording_sound_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TurnFixture : ::testing::Test {
  play::GameBoard board;
  RecordingSoundPlayer sounds;
  std::vector<std::string> sent;
  bool loggedIn = true;
  play::TurnInteraction turn{board,
                             {.loggedIn = [this] { return loggedIn; },
                              .send = [this](std::string_view m) { sent.emplace_back(m); }}};

  TurnFixture() { board.setSoundPlayer(&sounds); }

  // The own seat 1 is to move and has rolled.
  play::GameState& rolled(int die1, int die2) {
    play::GameState& state = board.state();
    state.ownSlot = 1;
    state.seatToMove = 1;
    state.turnPhase = play::TurnPhase::Move;
    state.mayMove = true;
    state.dice = {die1, die2};
    return state;
  }
  std::vector<int> shownMarkers() const {
    std::vector<int> shown;
    for (int n = 1; n <= play::kMarkers; ++n) {
      if (board.view().marker(n).visible) shown.push_back(n);
    }
    return shown;
  }
};

TEST_F(TurnFixture, DiceRollOnceAndOnlyForTheOwnSeatAskedToRoll) {
  board.setOwnSlot(2);
  board.getnextplayer("1+1+");
  turn.dice_2Click();  // not our turn
  EXPECT_TRUE(sent.empty());
  board.getnextplayer("2+1+");
  turn.dice_2Click();
  turn.dice_2Click();
  EXPECT_EQ(sent, (std::vector<std::string>{"CMD_playerroll+2+"}));
  EXPECT_EQ(board.state().turnPhase, play::TurnPhase::Between);
  // Not logged in: nothing goes out, but the phase still closes.
  loggedIn = false;
  board.getnextplayer("2+1+");
  turn.dice_2Click();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(board.state().turnPhase, play::TurnPhase::Between);
}

TEST_F(TurnFixture, PawnShowsAMarkerPerUsableValueAndAMarkerSendsItsMove) {
  play::GameState& state = rolled(3, 4);
  state.position(1, 2) = 10;
  turn.piece_12MouseUp(1, 2, Qt::LeftButton);
  EXPECT_EQ(shownMarkers(), (std::vector<int>{1, 2, 3}));
  // Squares 13, 14 and 17 lie on the left arm: tall markers, 4 left and 17 up.
  EXPECT_EQ(board.view().marker(1).rect, QRect(69, 175, 22, 51));
  EXPECT_EQ(board.view().marker(3).rect, QRect(3, 225, 22, 51));
  EXPECT_EQ(board.view().marker(2).pawn, 2);
  EXPECT_EQ(board.view().marker(2).seat, 1);

  turn.piece_gray1Click(2);
  EXPECT_EQ(sent, (std::vector<std::string>{"CMD_moveit+1+2+2+"}));
  EXPECT_TRUE(shownMarkers().empty());
  EXPECT_EQ(board.view().marker(2).pawn, 0);
  EXPECT_FALSE(state.mayMove);
  // Until the host answers, markers show but send nothing.
  turn.piece_12MouseUp(1, 2, Qt::LeftButton);
  turn.piece_gray1Click(1);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(TurnFixture, GoalMarkerLiesAtTheSeatsFixedGoalPlace) {
  play::GameState& state = rolled(2, 0);
  state.ownSlot = state.seatToMove = 2;
  state.position(2, 4) = 88;
  turn.piece_12MouseUp(2, 4, Qt::LeftButton);
  ASSERT_EQ(shownMarkers(), (std::vector<int>{1}));
  EXPECT_EQ(board.view().marker(1).rect, QRect(226, 300, 51, 22));
}

TEST_F(TurnFixture, ClicksThatDoNothing) {
  const struct {
    const char* what;
    int ownSlot, seatToMove;
    bool mayMove;
    int seat;  // the pawn's
    Qt::MouseButton button;
  } cases[] = {
      {"right button", 1, 1, true, 1, Qt::RightButton},
      {"another seat's pawn", 1, 1, true, 2, Qt::LeftButton},
      {"a spy", 5, 1, true, 1, Qt::LeftButton},
      {"out of turn without a move", 1, 2, false, 1, Qt::LeftButton},
  };
  for (const auto& c : cases) {
    play::GameState& state = rolled(3, 4);
    state.position(1, 1) = state.position(2, 1) = 10;
    state.position(1, 2) = 20;
    turn.piece_12MouseUp(1, 2, Qt::LeftButton);  // markers up, to see them go
    ASSERT_FALSE(shownMarkers().empty()) << c.what;
    state.ownSlot = c.ownSlot;
    state.seatToMove = c.seatToMove;
    state.mayMove = c.mayMove;
    turn.piece_12MouseUp(c.seat, 1, c.button);
    EXPECT_TRUE(shownMarkers().empty()) << c.what;
    EXPECT_TRUE(sent.empty()) << c.what;
  }
}

TEST_F(TurnFixture, APawnWithoutAMoveChangesNothingInTheOwnTurn) {
  play::GameState& state = rolled(3, 4);
  state.position(1, 2) = 20;
  state.position(1, 4) = 75;  // one short of its goal
  turn.piece_12MouseUp(1, 2, Qt::LeftButton);
  const std::vector<int> markers = shownMarkers();
  ASSERT_FALSE(markers.empty());
  for (int pawn : {1, 4}) {  // in the start area without a five; overshooting its goal
    turn.piece_12MouseUp(1, pawn, Qt::LeftButton);
    EXPECT_EQ(shownMarkers(), markers) << pawn;
    EXPECT_EQ(board.view().marker(markers.front()).pawn, 2) << pawn;
  }
  EXPECT_TRUE(sent.empty());
}

TEST_F(TurnFixture, StartAreaPawnEntersWithOneClickOnAFive) {
  play::GameState& state = rolled(2, 3);
  turn.piece_12MouseUp(1, 3, Qt::LeftButton);
  EXPECT_EQ(sent, (std::vector<std::string>{"CMD_moveit+1+3+3+"}));
  EXPECT_TRUE(shownMarkers().empty());
  EXPECT_FALSE(state.mayMove);

  // No five: nothing. Not logged in: nothing sent and the move stays open.
  sent.clear();
  rolled(2, 2);
  turn.piece_12MouseUp(1, 3, Qt::LeftButton);
  rolled(5, 5);
  loggedIn = false;
  turn.piece_12MouseUp(1, 3, Qt::LeftButton);
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(state.mayMove);

  // The entry does not wait for the roll: a five held from before goes out, the host refuses.
  loggedIn = true;
  state.turnPhase = play::TurnPhase::Roll;
  state.mayMove = false;
  turn.piece_12MouseUp(1, 3, Qt::LeftButton);
  EXPECT_EQ(sent, (std::vector<std::string>{"CMD_moveit+1+1+3+"}));
}

TEST_F(TurnFixture, PassOnlyAfterTheRollAndTheButtonGoesEitherWay) {
  board.setOwnSlot(3);
  board.getnextplayer("3+1+");
  board.hisdice("3+2+1+2+0+0+1+");
  ASSERT_TRUE(board.view().seat(3).passButton);
  turn.button_pass1Click(3);
  EXPECT_EQ(sent, (std::vector<std::string>{"CMD_playerpass+3+"}));
  EXPECT_EQ(board.state().turnPhase, play::TurnPhase::Between);
  EXPECT_FALSE(board.view().seat(3).passButton);

  board.getnextplayer("3+1+");
  board.view().seat(3).passButton = true;
  turn.button_pass1Click(3);  // not rolled yet
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_FALSE(board.view().seat(3).passButton);
}

TEST_F(TurnFixture, RefusalsShowTheirTextAndReopenTheMove) {
  const struct {
    const char* code;
    const char* text;
  } cases[] = {
      {"1", "You have already rolled the die."}, {"2", "You need to roll the die"},
      {"3", "That dice is already used."},       {"4", "You do not have a bonus move."},
      {"5", "That is not a valid move."},        {"17", "17"},
  };
  board.setOwnSlot(2);
  for (const auto& c : cases) {
    board.state().mayMove = false;
    sounds.started.clear();
    turn.aerror(std::string("2+") + c.code + "+");
    EXPECT_TRUE(board.view().error.visible) << c.code;
    EXPECT_EQ(board.view().error.text, c.text);
    EXPECT_TRUE(board.state().mayMove) << c.code;
    EXPECT_EQ(sounds.started, QStringList{"notvalid"});
    turn.Image3Click();
    EXPECT_FALSE(board.view().error.visible);
  }
  // Another seat's refusal is not ours.
  sounds.started.clear();
  board.state().mayMove = false;
  turn.aerror("3+5+");
  EXPECT_FALSE(board.view().error.visible);
  EXPECT_FALSE(board.state().mayMove);
  EXPECT_TRUE(sounds.started.isEmpty());
}

// Walked on from another seat's column, a pawn would reach a goal that is not its own and that
// no square of the board has: a report that puts it there is dropped whole.
TEST_F(TurnFixture, AReportWithTheOwnPawnInAnotherSeatsColumnOffersNoMove) {
  board.setOwnSlot(3);
  board.locations("3+3+2+0+0+0+0+t+t+1+1+0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+96+0+0+0+0+0+0+");
  turn.piece_12MouseUp(3, 2, Qt::LeftButton);
  EXPECT_TRUE(shownMarkers().empty());
  EXPECT_EQ(board.state().position(3, 2), 0);
  EXPECT_EQ(board.state().seatToMove, 0);
}

}  // namespace
