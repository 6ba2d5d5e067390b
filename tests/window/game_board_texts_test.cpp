// Every game notice's event text in both "You" forms, and the sounds it plays.
#include "window/game_board_fixture.h"

#include <string>
#include <vector>

namespace {

using Handler = void (play::GameBoard::*)(std::string_view);

// One notice per case: `handler` is called with `rest`, the notice's fields, on a new board seen
// from `ownSlot`; `log` and `sounds` are the expected event text and the exact list of sounds
// started, in order.
struct TextCase {
  const char* what;
  Handler handler;
  std::string rest;
  int ownSlot;
  QString log;
  QStringList sounds;
};

// Most cases come in pairs with the same fields and only `ownSlot` changed, so the "You" form is
// chosen by whether the notice's seat is the own slot. For example, "2+" to rollagain from slot 2
// gives "You get to roll again.", and from slot 1 it gives "Bob", seat 2's caption. A capture also
// changes its sound: "gotbonus" for the own seat's capture, "sendback" otherwise.
const std::vector<TextCase> kTextCases{
    {"roll again, own",
     &play::GameBoard::rollagain,
     "2+",
     2,
     "You get to roll again.",
     {"rollagain"}},
    {"roll again, other",
     &play::GameBoard::rollagain,
     "2+",
     1,
     "Bob gets to roll again.",
     {"rollagain"}},
    {"no moves, own", &play::GameBoard::nomoves, "3+", 3, "You have no valid moves.", {"nomoves"}},
    {"no moves, other", &play::GameBoard::nomoves, "3+", 1, "Cid has no valid moves.", {"nomoves"}},
    {"pass, own", &play::GameBoard::passing, "4+", 4, "You have passed.", {"nomoves"}},
    {"pass, spy", &play::GameBoard::passing, "4+", 7, "Dee has passed.", {"nomoves"}},
    {"doubles penalty, own",
     &play::GameBoard::gotpenalty,
     "2+0+0+5+5+",
     2,
     "You got a Doubles Penalty.",
     {"nomoves"}},
    {"doubles penalty, other",
     &play::GameBoard::gotpenalty,
     "2+0+0+5+5+",
     1,
     "Bob got a 3 Double Penalty.",
     {"nomoves"}},
    {"limit penalty, own",
     &play::GameBoard::gotpenalty1,
     "3+0+0+",
     3,
     "You got a Limit Penalty",
     {"nomoves"}},
    {"limit penalty, other",
     &play::GameBoard::gotpenalty1,
     "3+0+0+",
     2,
     "Cid got a Limited Penalty",
     {"nomoves"}},
    {"move, own",
     &play::GameBoard::movehim,
     "2+4+1+44+10+0+0+0+0+0+0+0+0+t+",
     2,
     "You have moved a pawn.",
     {"movepiece"}},
    {"move, other",
     &play::GameBoard::movehim,
     "2+4+1+44+10+0+0+0+0+0+0+0+0+f+",
     1,
     "Bob moved a pawn.",
     {"movepiece"}},
    {"move home, own",
     &play::GameBoard::movehim,
     "4+4+2+100+71+0+0+0+0+0+0+0+0+t+",
     4,
     "You have moved a pawn HOME.",
     {"movepiece"}},
    {"move home, other",
     &play::GameBoard::movehim,
     "4+4+2+100+71+0+0+0+0+0+0+0+0+f+",
     1,
     "Dee moved a pawn HOME.",
     {"movepiece"}},
    {"capture, own",
     &play::GameBoard::sendback,
     "1+3+2+0+",
     1,
     "You have sent Cid back to start.",
     {"gotbonus"}},
    {"capture, other",
     &play::GameBoard::sendback,
     "2+3+2+0+",
     1,
     "Bob sent Cid back to start.",
     {"sendback"}},
    {"capture of the own pawn",
     &play::GameBoard::sendback,
     "2+1+2+0+",
     1,
     "Bob sent Ann back to start.",
     {"sendback"}},
    {"doubles", &play::GameBoard::hisdice, "2+2+5+5+5+5+1+", 1, " DOUBLES!", {"dice"}},
    {"no doubles: the old text stays",
     &play::GameBoard::hisdice,
     "2+2+3+4+0+0+0+",
     1,
     "",
     {"doubledice"}},
    {"win, own", &play::GameBoard::winner, "3+", 3, "You have Won the Game!", {"winner"}},
    {"win, other", &play::GameBoard::winner, "3+", 1, "Cid has Won the Game!", {"winner"}},
    {"team A", &play::GameBoard::winner, "5+", 1, "Team A has Won the Game!", {"winner"}},
    {"team B, seen from its seat",
     &play::GameBoard::winner,
     "6+",
     3,
     "Team B has Won the Game!",
     {"winner"}},
    // Spies hold slots 5 to 9: a team's winner code is never theirs.
    {"team A, seen by the spy in slot 5",
     &play::GameBoard::winner,
     "5+",
     5,
     "Team A has Won the Game!",
     {"winner"}},
    {"team B, seen by the spy in slot 6",
     &play::GameBoard::winner,
     "6+",
     6,
     "Team B has Won the Game!",
     {"winner"}},
    {"turn: no event text", &play::GameBoard::getnextplayer, "2+1+", 2, "", {"turn"}},
};

// The cases share one fixture, so each must reset what the one before it left behind.
TEST_F(GameBoardFixture, EventTextsInBothFormsWithTheirSounds) {
  for (const TextCase& c : kTextCases) {
    // newBoard replaces the board and its captions, so the log and turn state of the case before
    // do not carry over.
    newBoard(c.ownSlot);
    // The recording player is a fixture member that newBoard only points the board at, so its list
    // must be cleared here.
    sounds.started.clear();
    (board.*c.handler)(c.rest);
    // Because the board is new, a notice that writes no event text leaves the log as a new board
    // has it; the "no doubles" case relies on that.
    EXPECT_EQ(view().log, c.log) << c.what;
    EXPECT_EQ(sounds.started, c.sounds) << c.what;
  }
}

// The turn text follows the seat this window plays, not the name on the label: a second user
// called Ann on seat 2 is not this window's turn, and a spy never gets "Your Turn.".
TEST_F(GameBoardFixture, TurnTextFollowsTheOwnSeatNotTheName) {
  struct Case {
    int ownSlot;
    const char* rest;
    QString status;
    QStringList sounds;
  };
  // A second "Ann" on seat 2 makes the name test meaningful: the status must come from the seat
  // number, not from matching the caption.
  board.setCaption(2, "Ann");
  // The board is not renewed between cases; only the own slot changes. Slot 6 is a spy, so even
  // seat 3's turn gets the caption form and no sound.
  for (const Case& c :
       {Case{1, "1+1+", "Your Turn.", {"turn"}}, Case{1, "2+1+", "Ann's turn.", {}},
        Case{2, "2+1+", "Your Turn.", {"turn"}}, Case{6, "3+1+", "Cid's turn.", {}}}) {
    board.setOwnSlot(c.ownSlot);
    sounds.started.clear();
    board.getnextplayer(c.rest);
    EXPECT_EQ(view().status, c.status) << c.ownSlot << " " << c.rest;
    EXPECT_EQ(sounds.started, c.sounds) << c.ownSlot << " " << c.rest;
  }
  // With the other turn sound selected, the own turn starts "turnnew" instead of "turn".
  sounds.setTurnSound(SoundPlayer::TurnSound::New);
  sounds.started.clear();
  board.setOwnSlot(1);
  board.getnextplayer("1+1+");
  EXPECT_EQ(sounds.started, QStringList{"turnnew"});
}

// Silencing the player must only stop sounds. The own win still writes its text and adds the
// "addtomine" tally entry, as it does with sounds on.
TEST_F(GameBoardFixture, WithSoundsOffEverythingElseStillHappens) {
  sounds.setPlaySounds(false);
  board.movehim("1+4+1+9+5+0+0+0+0+0+0+0+0+t+");
  board.winner("1+");
  EXPECT_TRUE(sounds.started.isEmpty());
  EXPECT_EQ(view().log, "You have Won the Game!");
  EXPECT_EQ(tally.games, QStringList{"addtomine"});
}

}  // namespace
