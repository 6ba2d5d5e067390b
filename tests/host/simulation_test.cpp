// Whole bot games through the host core: every game ends with a winner, every seat's progress
// is exactly what its moves added and its setbacks took away, and the simulation's own counts
// agree with the notices.

#include "host/simulation.h"

#include <gtest/gtest.h>

#include "net/protocol_notices.h"
#include "net/wire_codec.h"

namespace host::test {
namespace {

// Follows a game as a spy would and keeps its own account of every seat's progress.
class ProgressAudit {
 public:
  // Each notice splits into a command and fields that FieldReader hands out in order, so every
  // branch must read the fields in the notice's own order, skipped ones included. The audit
  // mirrors each pawn's square and checks the progress each notice reports against its own sum.
  void notice(std::string_view message) {
    const wire::Split split = wire::splitCommand(message);
    wire::FieldReader f(split.rest);
    // A new game resets the whole audit, so one audit follows consecutive games and its counts are
    // per game.
    if (split.command == "CMD_startgame") {
      *this = ProgressAudit{};
    } else if (split.command == "CMD_movehim") {
      const int seat = f.number();
      f.number();  // option
      const int pawn = f.number();
      const int to = f.number();
      const int reported = f.number();
      const int from = square_[seat][pawn];
      // Leaving the start area is worth one, and any other move is worth the squares walked. In
      // the Doubles test, two entries give 1 and 2, then pawn 1 walking from 5 to 10 gives 7 and
      // from 10 to 15 gives 12.
      progress_[seat] += from == kStartArea ? 1 : stepsWalked(seat, from, to);
      square_[seat][pawn] = to;
      EXPECT_EQ(reported, progress_[seat]) << message;
      // Checked after every move, so a seat counts as finished at the move that brings its last
      // pawn home.
      if (allHome(seat)) finishOf(seat);
    } else if (split.command == "CMD_sendback") {
      f.number();  // mover
      const int seat = f.number();
      const int pawn = f.number();
      const int reported = f.number();
      setback(seat, pawn, reported, message);
      ++counted_.captures;
    } else if (split.command == "CMD_gotpenalty" || split.command == "CMD_gotpenalty1") {
      ++counted_.penalties;
      if (split.command == "CMD_gotpenalty") countDice(protocol::readGotPenalty(split.rest).dice);
      const int seat = f.number();
      const int pawn = f.number();
      const int reported = f.number();
      // Pawn 0 means nothing was sent back (a pawn on its entry square, as in the ThirdDoubles
      // rows). Reported progress is still checked and must be unchanged.
      if (pawn != 0) setback(seat, pawn, reported, message);
      EXPECT_EQ(reported, progress_[seat]) << message;
    } else if (split.command == "CMD_hisdice") {
      countDice(protocol::readHisDice(split.rest).dice);
    } else if (split.command == "CMD_nextplayer") {
      ++counted_.turns;
    } else if (split.command == "CMD_winner") {
      winner_ = f.number();
      // A win must follow directly the move or capture that completed it. last_ still holds the
      // previous notice's command here.
      EXPECT_TRUE(last_ == "CMD_movehim" || last_ == "CMD_sendback") << last_;
    }
    last_ = std::string(split.command);
  }

  // The game's turns, captures, penalties and dice as the notices tell them.
  const SimulatedGame& counted() const { return counted_; }
  int progress(int seat) const { return progress_[seat]; }
  int winner() const { return winner_; }
  bool finished(int seat) const { return finished_[seat]; }
  // A team seat that finished while its partner still played, without a win being declared.
  bool partnerPlayedOn() const { return partnerPlayedOn_; }

 private:
  static int stepsWalked(int seat, int from, int to) {
    int steps = 0;
    // The walk stops after 21 steps if it never reaches the target. A bad path then gives a wrong
    // count, which the progress check reports, instead of a loop that never ends.
    for (int square = from; square != to && steps <= 20; square = nextSquare(seat, square)) ++steps;
    return steps;
  }
  void countDice(const std::array<int, 2>& dice) {
    ++counted_.dice.faces[dice[0]];
    ++counted_.dice.faces[dice[1]];
    ++counted_.dice.rolls;
    // The comparison adds 1 for doubles and 0 otherwise.
    counted_.dice.doubles += dice[0] == dice[1];
  }
  void setback(int seat, int pawn, int reported, std::string_view message) {
    // Only the steps from entry are taken away, so the point for entering stays. A pawn on 10 with
    // progress 6 drops to 6 − 5 = 1, the value in the penalty notice "CMD_gotpenalty+1+1+1+2+2+".
    progress_[seat] -= stepsFromEntry(seat, square_[seat][pawn]);
    square_[seat][pawn] = kStartArea;
    EXPECT_EQ(reported, progress_[seat]) << message;
  }
  bool allHome(int seat) const {
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      if (square_[seat][pawn] != goalSquare(seat)) return false;
    }
    return true;
  }
  void finishOf(int seat) {
    finished_[seat] = true;
    // Records a seat finishing before its partner. The test reads it only for team games.
    if (!finished_[partnerSeat(seat)]) partnerPlayedOn_ = true;
  }

  // Seats and pawns are numbered from 1, and slot 0 of each array is unused.
  std::array<std::array<int, kPawnCount + 1>, kSeatCount + 1> square_{};
  std::array<int, kSeatCount + 1> progress_{};
  std::array<bool, kSeatCount + 1> finished_{};
  SimulatedGame counted_;
  bool partnerPlayedOn_ = false;
  int winner_ = 0;
  std::string last_;
};

struct RuleSet {
  const char* name;
  HouseRules rules;
};

class Simulated : public testing::TestWithParam<RuleSet> {};

TEST_P(Simulated, GamesEndWithAWinnerAndProgressAddsUp) {
  const HouseRules& rules = GetParam().rules;
  Simulation simulation(20240601, rules);
  ProgressAudit audit;
  // The watcher runs during playGame, so the audit has followed the whole game by the time
  // playGame returns.
  simulation.setWatcher([&](std::string_view notice) { audit.notice(notice); });
  int captures = 0;
  int teamSeatsPlayingOn = 0;
  for (int game = 0; game < 250; ++game) {
    const SimulatedGame result = simulation.playGame();
    ASSERT_NE(result.winner, 0) << "game " << game;
    ASSERT_EQ(result.winner, audit.winner());
    // The simulation counts from the core's events, never from the notices: they must agree.
    EXPECT_EQ(result.turns, audit.counted().turns);
    EXPECT_EQ(result.captures, audit.counted().captures);
    EXPECT_EQ(result.penalties, audit.counted().penalties);
    EXPECT_EQ(result.dice.faces, audit.counted().dice.faces);
    EXPECT_EQ(result.dice.rolls, audit.counted().dice.rolls);
    EXPECT_EQ(result.dice.doubles, audit.counted().dice.doubles);
    // After playGame the host still holds the final position, so each seat's stored progress can
    // be compared with the audit's sum.
    const GameState& state = simulation.host().game();
    EXPECT_FALSE(state.running);
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      EXPECT_EQ(state.seats[seat].progress, audit.progress(seat)) << "seat " << seat;
    }
    if (rules.teamGame) {
      ASSERT_GE(result.winner, 5);
      // Code 5 is checked through seat 1 and the other team code through seat 3; both the seat and
      // its partnerSeat must have finished.
      const int first = result.winner == 5 ? 1 : 3;
      EXPECT_TRUE(audit.finished(first) && audit.finished(partnerSeat(first)));
      teamSeatsPlayingOn += audit.partnerPlayedOn();
    } else {
      EXPECT_TRUE(state.pawns.allOnGoal(result.winner));
      EXPECT_TRUE(audit.finished(result.winner));
    }
    captures += result.captures;
  }
  // These checks cover all 250 games together, not each game.
  if (rules.pouncing) {
    EXPECT_GT(captures, 0);
  }
  if (rules.teamGame) {
    EXPECT_GT(teamSeatsPlayingOn, 0);
  }
}

// The arguments follow a different order from the fields: pouncing, blocking, penalty, limit,
// team, full, passing.
HouseRules make(bool pouncing, bool blocking, bool penalty, int limit, bool team, bool full,
                bool passing) {
  HouseRules r;
  r.pouncing = pouncing;
  r.blocking = blocking;
  r.doublesPenalty = penalty;
  r.blockLimit = limit;
  r.teamGame = team;
  r.fullGame = full;
  r.passing = passing;
  return r;
}

// Four rule sets of 250 games each make the thousand games in the suite's name.
INSTANTIATE_TEST_SUITE_P(
    ThousandGames, Simulated,
    testing::Values(RuleSet{"AllRulesFourSeats", make(true, true, true, 2, false, true, true)},
                    RuleSet{"TeamGame", make(true, true, false, 0, true, false, false)},
                    RuleSet{"PlainFourSeats", make(false, false, false, 0, false, true, false)},
                    RuleSet{"TwoSeatsPouncing", make(true, false, true, 0, false, false, true)}),
    [](const testing::TestParamInfo<RuleSet>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host::test
