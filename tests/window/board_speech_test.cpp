// What a screen reader hears of the turn line and the dice as a turn goes on, seen from seat 1.
#include "window/board_speech.h"
#include "window/game_board_fixture.h"
#include "window/turn_interaction.h"

namespace {

struct SpeechFixture : GameBoardFixture {
  // The turn logic runs on the fixture's board with a login check that answers true and a send
  // that discards everything, so no connection is needed.
  play::TurnInteraction turn{board, {.loggedIn = [] { return true; }, .send = [](auto) {}}};

  QString turnLine() const { return play::turnDescription(state(), view()); }
  QString die(int n) const { return play::dieDescription(state(), view(), n); }
};

TEST_F(SpeechFixture, TheTurnLineAndTheDiceSayWhatToDoNext) {
  board.getnextplayer("2+1+");
  EXPECT_EQ(turnLine(), "Bob's turn.");
  board.hisdice("2+2+6+1+0+0+0+");
  EXPECT_EQ(die(1), "Shows 6");
  EXPECT_EQ(die(2), "Shows 1");

  board.getnextplayer("1+1+");
  EXPECT_EQ(turnLine(), "Your Turn. Space rolls.");
  EXPECT_EQ(die(1), "Ready to roll");

  board.state().position(1, 2) = 10;
  board.hisdice("1+2+3+4+0+0+1+");
  EXPECT_EQ(turnLine(), "Your Turn. Keys 1 to 4 choose a pawn, P passes.");
  EXPECT_EQ(die(2), "Shows 4");

  // Releasing pawn 2 with the left button selects it, and the line turns to choosing a
  // destination.
  turn.piece_12MouseUp(1, 2, Qt::LeftButton);
  EXPECT_EQ(turnLine(), "Your Turn. Left and Right choose where to move.");
  board.view().focusedMarker = 3;
  // With focus on marker 3 the line describes a move of 3 + 4 = 7 squares with both dice, the
  // values just rolled.
  EXPECT_EQ(turnLine(),
            "Your Turn. Pawn 2: 7 squares with both dice. Enter moves there, Left and Right "
            "choose another.");
  // Marker 1 moves by die 1 alone, the 3 rolled.
  EXPECT_EQ(play::markerDescription(state(), view(), 1), "Pawn 2: 3 squares with die 1");
  // A hidden marker has no description.
  EXPECT_EQ(play::markerDescription(state(), view(), 4), "");  // hidden

  turn.aerror("1+5+");
  EXPECT_EQ(turnLine(), "That is not a valid move. Enter closes this.");
  // Closing the error and then clearing die 1 leaves that die reading Used.
  turn.Image3Click();
  board.cleardice(1);
  EXPECT_EQ(die(1), "Used");
}

TEST_F(SpeechFixture, ASpyHearsOnlyWhoseTurnItIs) {
  // Slot 5 is past the four seats, so this board only watches: on seat 1's turn it names the
  // player and reads the die as shown, with no prompt.
  newBoard(5);
  board.getnextplayer("1+1+");
  EXPECT_EQ(turnLine(), "Ann's turn.");
  EXPECT_EQ(die(1), "Shows 1");
}

TEST_F(SpeechFixture, NamesOfSeatsPawnsAndBonuses) {
  const struct {
    QString name;
    const char* expected;
  } cases[] = {
      {play::pawnName(1, 1), "Yellow pawn 1"},
      {play::pawnName(2, 4), "Green pawn 4"},
      {play::pawnName(3, 2), "Magenta pawn 2"},
      {play::pawnName(4, 3), "Red pawn 3"},
      {play::bonusName(play::kCaptureBonus2), "Capture bonus"},
      {play::bonusName(play::kHomeBonus3), "Home bonus"},
      {play::bonusName(play::kDoublesExtra1), "Doubles extra die"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.name, c.expected);
}

}  // namespace
