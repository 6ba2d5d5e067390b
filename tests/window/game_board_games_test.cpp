// Whole-game notices: the start, the Team Game report, a seat dropped, the winner with its tally
// entry, the late joiner's report, and notices whose fields are not what they should be.
#include "net/wire_codec.h"
#include "window/board_geometry.h"
#include "window/game_board_fixture.h"
#include "window/target_markers.h"

#include <string>

namespace {

TEST_F(GameBoardFixture, GameStartClearsTheBoardAndShowsTheHouseRules) {
  board.setHosting(true);
  board.setCaption(3, "<Waiting>");
  board.setCaption(4, "<Waiting>");
  board.movehim("1+4+1+30+9+20+0+0+0+0+0+0+0+t+");
  board.winner("1+");
  board.setEyes(2, true);
  ASSERT_TRUE(view().startButton);

  board.startthegame("Ann+1+0+1+0+t+f+1+4+1+");
  EXPECT_FALSE(view().startButton);
  EXPECT_FALSE(state().mayMove);
  EXPECT_EQ(state().position(1, 1), 0);
  EXPECT_EQ(view().pawn(1, 1).place, geometry::startSpot(1, 1));
  EXPECT_FALSE(view().seat(1).winner);
  EXPECT_EQ(view().seat(1).progressWidth, 0);
  EXPECT_FALSE(view().seat(2).eyes);
  EXPECT_FALSE(view().bonus(1).visible);
  EXPECT_EQ(view().rules.penalty, "Doubles Penalty: ON");
  EXPECT_EQ(view().rules.passing, "Passing: OFF");
  EXPECT_EQ(view().rules.blocking, "Blocking: ON");
  EXPECT_EQ(view().rules.pouncing, "Pouncing: OFF");
  EXPECT_EQ(view().rules.teamGame, "Team Game: ON");
  EXPECT_EQ(view().rules.limit, "Block Limit: 4");
  EXPECT_TRUE(state().blocking);
  EXPECT_FALSE(state().pouncing);
  EXPECT_TRUE(state().teamGame);
  EXPECT_TRUE(view().teamLabels);
  // Seat 4 sits this game out; its bot's name shows on the waiting labels.
  EXPECT_FALSE(view().seat(3).notPlaying);
  EXPECT_TRUE(view().seat(4).notPlaying);
  EXPECT_FALSE(view().pawn(4, 1).visible);
  EXPECT_TRUE(view().pawn(3, 1).visible);
  EXPECT_EQ(board.caption(3), "Klick");
  EXPECT_EQ(board.caption(4), "Kling");
  EXPECT_EQ(chat.last(), "Ann has started a game.");

  for (const auto& [limit, text] :
       {std::pair{"0", "Block Limit: None"}, std::pair{"", "Block Limit: None"},
        std::pair{"10", "Block Limit: 10"}}) {
    board.startthegame(std::string("Bob+0+1+0+1+t+t+0+") + limit + "+0+");
    EXPECT_EQ(view().rules.limit, text);
    EXPECT_EQ(view().rules.teamGame, "Team Game: OFF");
    EXPECT_FALSE(view().teamLabels);
    EXPECT_FALSE(view().seat(4).notPlaying);
    EXPECT_TRUE(view().pawn(4, 1).visible);
  }
  board.morestats("1+");
  EXPECT_TRUE(view().teamLabels);
  EXPECT_EQ(view().rules.teamGame, "Team Game: ON");
}

TEST_F(GameBoardFixture, ASeatOutOfTheGameIsToldSoInTheChat) {
  newBoard(4);
  board.startthegame("Ann+0+0+0+0+t+f+0+0+0+");
  EXPECT_EQ(chat,
            (QStringList{"The game has already started, you will have to wait for the next game "
                         "before you can play.",
                         "Ann has started a game."}));
  // Seat 1 has no bot: it keeps "<Waiting>" at a game start.
  newBoard(2);
  board.setCaption(1, "<Waiting>");
  board.startthegame("Ann+0+0+0+0+t+t+0+0+0+");
  EXPECT_EQ(board.caption(1), "<Waiting>");
}

// The seat actions of the hosting user apply to seats that users hold.
TEST_F(GameBoardFixture, ASeatIsHeldByAUserUnlessItWaitsOrItsBotPlays) {
  for (const auto& [caption, held] :
       {std::pair{"Bob", true}, std::pair{"Raza", false}, std::pair{"<Waiting>", false}}) {
    board.setCaption(2, caption);
    EXPECT_EQ(board.heldByUser(2), held) << caption;
  }
}

TEST_F(GameBoardFixture, RemovedSeatLeavesTheBoard) {
  board.movehim("3+4+1+60+30+0+0+0+0+0+0+0+0+f+");
  board.removepegs("3+");
  EXPECT_TRUE(view().seat(3).notPlaying);
  EXPECT_EQ(view().seat(3).progressWidth, 0);
  for (int pawn = 1; pawn <= 4; ++pawn) {
    EXPECT_EQ(state().position(3, pawn), 0);
    EXPECT_FALSE(view().pawn(3, pawn).visible);
    EXPECT_EQ(view().pawn(3, pawn).place, geometry::startSpot(3, pawn));
  }
  // Seats 1 and 2 cannot leave a game; a notice naming them changes nothing.
  board.removepegs("1+");
  EXPECT_TRUE(view().pawn(1, 1).visible);
}

TEST_F(GameBoardFixture, WinnerPlatesProgressAndTheTallyEntry) {
  struct Case {
    int ownSlot;
    const char* code;
    std::vector<int> crowned;
    QStringList tally;
  };
  const std::vector<Case> cases{
      {1, "1+", {1}, {"addtomine"}}, {1, "3+", {3}, {"Cid"}},
      {2, "5+", {1, 2}, {}},  // a team win is not recorded, not even by the winners
      {4, "6+", {3, 4}, {}},         {7, "2+", {2}, {}},  // a spy records nothing
  };
  for (const Case& c : cases) {
    newBoard(c.ownSlot);
    tally.games.clear();
    board.getnextplayer("2+1+");
    board.movehim("2+4+1+44+10+20+0+0+0+0+0+0+0+f+");
    board.view().seat(2).passButton = true;
    board.view().error.visible = true;
    board.winner(c.code);
    for (int seat = 1; seat <= 4; ++seat) {
      const bool crowned = std::find(c.crowned.begin(), c.crowned.end(), seat) != c.crowned.end();
      EXPECT_EQ(view().seat(seat).winner, crowned) << c.code << seat;
      EXPECT_EQ(view().seat(seat).progressWidth, crowned     ? 150
                                                 : seat == 2 ? 5
                                                             : 0)
          << c.code << seat;
      EXPECT_FALSE(view().seat(seat).turnFrame);
      EXPECT_FALSE(view().seat(seat).passButton);
    }
    EXPECT_FALSE(view().bonus(1).visible);
    EXPECT_EQ(state().bonus(1), 0);
    EXPECT_FALSE(view().error.visible);
    EXPECT_FALSE(view().startButton);  // not the hosting copy
    EXPECT_EQ(tally.games, c.tally) << c.code;
    EXPECT_EQ(chat.last(), view().log);
    // The pawns stay where they are.
    EXPECT_EQ(state().position(2, 1), 44);
  }
  board.setHosting(true);
  board.startthegame("Ann+0+0+0+0+t+t+0+0+0+");
  board.winner("2+");
  EXPECT_TRUE(view().startButton);
}

// The late joiner's report, as the host builds it: seat 3 to move in phase 2, die 1 already
// used, a block of seat 2 on square 45, seat 4 out of the game.
const std::string kReport =
    "5+3+2+1+0+1+1+t+f+0+4+20+0+0+10+0+0+0+0+"
    "97+5+0+0+45+45+83+0+60+98+0+0+0+0+0+0+";

TEST_F(GameBoardFixture, LateJoinReportDrawsTheRunningGame) {
  newBoard(5);
  board.setCaption(3, "<Waiting>");
  board.setCaption(1, "<Waiting>");
  board.view().rules.limit = "Block Limit: 3";
  board.locations(kReport);
  EXPECT_EQ(state().seatToMove, 3);
  EXPECT_EQ(view().rules.penalty, "Doubles Penalty: ON");
  EXPECT_EQ(view().rules.passing, "Passing: OFF");
  EXPECT_TRUE(state().blocking);
  EXPECT_TRUE(state().pouncing);
  EXPECT_EQ(view().rules.limit, "Block Limit: 3");  // the report does not carry it
  // A block shows both pawns, the higher one beside the lower (45 is a horizontal square).
  EXPECT_EQ(view().pawn(2, 1).place, geometry::squarePlace(45));
  EXPECT_EQ(view().pawn(2, 2).place, geometry::blockPlace(45));
  EXPECT_EQ(view().pawn(1, 1).place, geometry::goalSpot(1, 1));
  EXPECT_EQ(view().pawn(3, 2).place, geometry::goalSpot(3, 2));
  EXPECT_EQ(state().position(2, 3), 83);
  EXPECT_TRUE(view().seat(4).notPlaying);
  EXPECT_FALSE(view().pawn(4, 1).visible);
  EXPECT_TRUE(view().bonus(play::kCaptureBonus1).visible);
  EXPECT_EQ(state().bonus(play::kHomeBonus1), 10);
  // The used die is drawn empty; a spy's mirror takes no dice.
  EXPECT_EQ(view().dice[0].face, 0);
  EXPECT_EQ(view().dice[1].face, 4);
  EXPECT_EQ(state().dice, (std::array<int, 2>{0, 0}));
  EXPECT_EQ(board.caption(3), "Klick");
  EXPECT_EQ(board.caption(1), "");
  EXPECT_TRUE(view().seat(3).turnFrame);
  EXPECT_EQ(view().status, "Klick's turn.");
  EXPECT_FALSE(state().mayMove);
  EXPECT_TRUE(sounds.started.isEmpty());
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(view().seat(seat).progressWidth, 0);
}

// A late joiner cannot know which blocks stood when the running turn began: it takes the blocks
// of the report, so a block reported for the seat to move may not re-form elsewhere.
TEST_F(GameBoardFixture, LateJoinerTakesTheReportedBlocksAsTheTurnsOwn) {
  newBoard(2);
  board.locations(
      "2+2+2+1+0+1+1+t+f+3+4+0+0+0+0+0+0+0+0+"
      "0+0+0+0+45+45+0+0+0+0+0+0+0+0+0+0+");
  EXPECT_EQ(state().turnStartBlocks, (play::Blockmates{0, 2, 1, 0, 0}));
  board.movehim("2+1+1+48+30+0+0+0+0+0+0+0+0+t+");
  // Pawn 2 may not join pawn 1 on 48 (3 steps), but may pass it with 4.
  EXPECT_EQ(play::markerTarget(state(), 2, 3), 0);
  EXPECT_EQ(play::markerTarget(state(), 2, 4), 49);
  // The next turn of the seat starts afresh from the board it finds.
  board.getnextplayer("3+1+");
  board.getnextplayer("2+1+");
  EXPECT_EQ(state().turnStartBlocks, (play::Blockmates{}));
}

TEST_F(GameBoardFixture, LateJoinReportForTheSeatToMoveKeepsAUsedDieAtZero) {
  newBoard(3);
  board.locations("3" + kReport.substr(1));
  EXPECT_TRUE(state().mayMove);
  EXPECT_EQ(state().turnPhase, play::TurnPhase::Move);
  EXPECT_EQ(state().dice, (std::array<int, 2>{0, 4}));
  EXPECT_EQ(view().status, "Your Turn.");
  EXPECT_EQ(sounds.started, QStringList{"turn"});

  // A report for another slot is not ours: nothing is drawn.
  newBoard(2);
  board.locations(kReport);
  EXPECT_EQ(state().seatToMove, 0);
  EXPECT_EQ(state().position(1, 1), 0);
  EXPECT_EQ(view().rules.penalty, "Doubles Penalty: OFF");
}

// A number that does not convert ends the notice with the usual error; a number outside its
// field's range drops the rest of the notice quietly. What was done before stays.
TEST_F(GameBoardFixture, MalformedNoticesStopWhereTheirFieldsGoWrong) {
  EXPECT_THROW(board.getnextplayer("2+x+"), wire::ConversionError);
  EXPECT_EQ(state().seatToMove, 2);
  EXPECT_FALSE(view().seat(2).turnFrame);

  const play::BoardView before = view();
  for (const char* rest : {"7+1+", "0+1+", "-1+1+"}) board.getnextplayer(rest);
  board.movehim("1+4+1+98+5+0+0+0+0+0+0+0+0+f+");  // another seat's goal
  board.movehim("1+4+5+9+5+0+0+0+0+0+0+0+0+f+");
  board.movehim("1+4+1+101+5+0+0+0+0+0+0+0+0+f+");
  board.hisdice("1+2+9+1+0+0+0+");
  board.sendback("1+9+1+0+");
  board.winner("7+");
  board.warning("1+0+2+");
  EXPECT_EQ(state().seatToMove, 2);
  EXPECT_EQ(state().position(1, 1), 0);
  EXPECT_EQ(view().pawn(1, 1).place, before.pawn(1, 1).place);
  EXPECT_EQ(view().dice[0].face, before.dice[0].face);
  EXPECT_EQ(view().log, before.log);
  EXPECT_FALSE(view().warning.visible);
  EXPECT_TRUE(sounds.started.isEmpty());
}

}  // namespace
