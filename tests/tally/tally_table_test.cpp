// The tally's rules: what a finished game counts, and following, removing and resetting.
#include "tally/tally_table.h"

#include "net/wire_codec.h"
#include "tally/tally_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// before and after are rows in the fixture's form; result is either "addtomine" for a win by the
// user or the winner's name.
struct GameCase {
  std::string name;
  QStringList before;
  QStringList players;  // the other seats, in seat order
  QString result;
  QStringList after;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const GameCase& game, std::ostream* out) { *out << game.name; }

class RecordingAGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(RecordingAGame, CountsForTheUserAndEachFollowedOpponentInTheGame) {
  const GameCase& game = GetParam();
  TallyTable table = tally(game.before);
  // The columns after the name count games, the opponent's wins, the user's wins and the games
  // that neither won, then the same four for the current run. In the first case Kim goes from "2 1
  // 1 0 0 0 0 0" to "3 1 2 0 1 0 1 0": one more game and one more user win, both overall and in
  // this run. Raza has no row and gets none.
  table.addgame(game.result, game.players);
  EXPECT_EQ(rowsOf(table), game.after);
}

// Names in the game match followed rows in any letter case, but a winner counts as that opponent's
// win only if the case matches too, so "Kim" winning against the row "kim" counts as neither.
// Empty counters start from zero, so "-" becomes 1 game or 1 win.
INSTANTIATE_TEST_SUITE_P(
    Games, RecordingAGame,
    ::testing::Values(GameCase{"UserBeatsTwoFollowedOpponents",
                               {"0 4 1 0 0 0 0 0 0", "Kim 2 1 1 0 0 0 0 0", "Lee 0 0 0 0 0 0 0 0"},
                               {"Kim", "Lee", "Raza"},
                               "addtomine",
                               {"0 5 2 0 0 0 0 0 0", "Kim 3 1 2 0 1 0 1 0", "Lee 1 0 1 0 1 0 1 0"}},
                      GameCase{"UnfollowedWinnerIsNeitherForEveryFollowed",
                               {"0 0 0 0 0 0 0 0 0", "Kim 0 0 0 0 0 0 0 0", "Lee 0 0 0 0 0 0 0 0"},
                               {"Kim", "Zed", "Lee"},
                               "Zed",
                               {"0 1 0 0 0 0 0 0 0", "Kim 1 0 0 1 1 0 0 1", "Lee 1 0 0 1 1 0 0 1"}},
                      GameCase{"FollowedWinnerAndAnotherWhoSawNeitherWin",
                               {"0 0 0 0 0 0 0 0 0", "Kim 0 0 0 0 0 0 0 0", "Lee 0 0 0 0 0 0 0 0"},
                               {"Kim", "Lee"},
                               "Lee",
                               {"0 1 0 0 0 0 0 0 0", "Kim 1 0 0 1 1 0 0 1", "Lee 1 1 0 0 1 1 0 0"}},
                      GameCase{"NobodyFollowedCountsOnlyOwnGames",
                               {"0 7 3 0 0 0 0 0 0", "Kim 2 1 1 0 0 0 0 0"},
                               {"Raza", "Amir"},
                               "addtomine",
                               {"0 8 4 0 0 0 0 0 0", "Kim 2 1 1 0 0 0 0 0"}},
                      GameCase{"OtherLetterCaseCountsButIsNoWin",
                               {"0 0 0 0 0 0 0 0 0", "kim 0 0 0 0 0 0 0 0"},
                               {"Kim"},
                               "Kim",
                               {"0 1 0 0 0 0 0 0 0", "kim 1 0 0 1 1 0 0 1"}},
                      GameCase{"EmptyCountersCountFromZero",
                               {"0 0 0 0 0 0 0 0 0", "Kim - - 4 - - - - -"},
                               {"Kim"},
                               "addtomine",
                               {"0 1 1 0 0 0 0 0 0", "Kim 1 0 5 0 1 0 1 0"}}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return info.param.name; });

TEST(TallyTable, AFreshTallyIsTheOwnRowOfZeros) {
  EXPECT_EQ(rowsOf(TallyTable()), QStringList{"0 0 0 0 0 0 0 0 0"});
}

TEST(TallyTable, FollowsANameOnceWhateverItsLetterCase) {
  TallyTable table;
  EXPECT_TRUE(table.follow("Kim"));
  EXPECT_FALSE(table.follow("KIM"));
  EXPECT_TRUE(table.follow("Lee"));
  EXPECT_EQ(rowsOf(table),
            (QStringList{"0 0 0 0 0 0 0 0 0", "Kim 0 0 0 0 0 0 0 0", "Lee 0 0 0 0 0 0 0 0"}));
  // followedRow matches whole names in any case, and for a name that is not followed it returns 0,
  // the own row's index.
  EXPECT_EQ(table.followedRow("lee"), 2);
  EXPECT_EQ(table.followedRow("Le"), 0);
}

TEST(TallyTable, RemovingARowMovesTheLaterOnesUp) {
  TallyTable table = tally(
      {"0 9 4 0 0 0 0 0 0", "Kim 1 1 0 0 0 0 0 0", "Lee 2 0 2 0 0 0 0 0", "Amir 3 0 0 3 0 0 0 0"});
  table.moverow(1);
  EXPECT_EQ(rowsOf(table),
            (QStringList{"0 9 4 0 0 0 0 0 0", "Lee 2 0 2 0 0 0 0 0", "Amir 3 0 0 3 0 0 0 0"}));
  // After the first removal Lee is row 1 and Amir row 2; removing the higher index first keeps the
  // second index valid.
  table.moverow(2);
  table.moverow(1);
  EXPECT_EQ(rowsOf(table), QStringList{"0 9 4 0 0 0 0 0 0"});
  // Only the own row is left, so row 1 no longer exists.
  EXPECT_THROW(table.moverow(1), std::out_of_range);
}

TEST(TallyTable, ResetForgetsEveryoneAndZeroesTheOwnCounters) {
  TallyTable table = tally({"0 9 4 0 0 0 0 0 0", "Kim 1 1 0 0 1 1 0 0"});
  table.reset();
  // Reset also empties the own row's first cell, which shows as "-".
  EXPECT_EQ(rowsOf(table), QStringList{"- 0 0 0 0 0 0 0 0"});
  EXPECT_TRUE(table.follow("Kim"));  // and Kim can be followed afresh
}

TEST(TallyTable, ANewRunZeroesOnlyTheRunColumns) {
  TallyTable table = tally({"0 9 4 0 0 0 0 0 0", "Kim 5 2 2 1 3 1 1 1"});
  table.startRun();
  EXPECT_EQ(rowsOf(table), (QStringList{"0 9 4 0 0 0 0 0 0", "Kim 5 2 2 1 0 0 0 0"}));
}

TEST(TallyTable, AdditCountsNumbersAndRefusesText) {
  TallyTable table = tally({"0 9 4 0 0 0 0 0 0", "Kim 12 x 2147483647 0 0 0 0 0"});
  // addit takes the column, then the row: column 1 of Kim's row goes from 12 to 13, and the new
  // value is both returned and written back as text.
  EXPECT_EQ(table.addit(1, 1), 13);
  EXPECT_EQ(table.cell(1, 1), "13");
  EXPECT_THROW(table.addit(2, 1), wire::ConversionError);
  EXPECT_EQ(table.cell(2, 1), "x");
  EXPECT_EQ(table.addit(3, 1), 2147483647);  // the top stays the top
}

}  // namespace
