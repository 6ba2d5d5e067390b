// The Strong bot: the chances it reckons with, the choices it makes, and whole games in which
// every choice is one the rules allow.

#include "host/strong_bot.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/board_rules.h"
#include "host/capture_danger.h"
#include "host/moves.h"
#include "host/simulation.h"
#include "net/wire_codec.h"

namespace host::test {
namespace {

// Four seats in play, Pouncing and Blocking on, every pawn in its start area.
GameState fourSeats() {
  GameState game;
  game.rules.pouncing = true;
  game.rules.blocking = true;
  game.turnTable = {1, 3, 2, 4};
  game.running = true;
  game.phase = TurnPhase::Move;
  game.seatToMove = 1;
  return game;
}

TEST(CaptureChance, CountsTheOpponentsRollsThatLandOnAPawn) {
  const struct {
    const char* position;
    std::function<void(GameState&)> setUp;
    int victimSquare;
    double chance;
  } cases[] = {
      // Six behind: a die, the sum (1+5, 2+4, 3+3) or doubles 2 three times.
      {"six behind", [](GameState& g) { g.pawns.place(3, 1, 8); }, 14, 17 / 36.0},
      {"24 behind, only 6-6", [](GameState& g) { g.pawns.place(3, 1, 9); }, 33, 1 / 36.0},
      {"25 behind", [](GameState& g) { g.pawns.place(3, 1, 8); }, 33, 0.0},
      {"a block between",
       [](GameState& g) {
         g.pawns.place(3, 1, 8);
         g.pawns.place(1, 2, 10);
         g.pawns.place(1, 3, 10);
       },
       14, 0.0},
      // Seat 4 brings a pawn out on 22 with one 5 and moves it on 10 with the other (5-5 only).
      {"ten past an entry", [](GameState&) {}, 32, 1 / 36.0},
      {"a safe square", [](GameState& g) { g.pawns.place(3, 1, 8); }, 12, 0.0},
      {"without Pouncing",
       [](GameState& g) {
         g.pawns.place(3, 1, 8);
         g.rules.pouncing = false;
       },
       14, 0.0},
      // Entering captures there even though it is safe: a 5 on a die or as the sum.
      {"an opponent's entry", [](GameState&) {}, entrySquare(3), 15 / 36.0},
      {"two opponents six behind",
       [](GameState& g) {
         g.pawns.place(3, 1, 8);
         g.pawns.place(4, 1, 8);
       },
       14, 1 - (19 / 36.0) * (19 / 36.0)},
      {"a partner in a Team Game",
       [](GameState& g) {
         g.rules.teamGame = true;
         g.pawns.place(2, 1, 8);
       },
       14, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    GameState game = fourSeats();
    c.setUp(game);
    game.pawns.place(1, 1, c.victimSquare);
    EXPECT_NEAR(captureChance(game, 1, c.victimSquare), c.chance, 1e-12);
  }
}

TEST(StrongBot, TakesTheCaptureAndItsBonus) {
  GameState game = fourSeats();
  game.pawns.place(1, 1, 20);
  game.pawns.place(3, 1, 24);
  game.values.die1 = 4;
  game.values.die2 = 6;
  const StrongChoice choice = chooseStrongMove(game, 1);
  EXPECT_FALSE(choice.pass);
  EXPECT_EQ(choice.move, (BotMove{1, 1}));
}

// A block on a safe square with three opponent pawns just behind it: every move of a 1 and a 2
// breaks it into their reach.
GameState blockUnderThreat() {
  GameState game = fourSeats();
  game.pawns.place(1, 1, 12);
  game.pawns.place(1, 2, 12);
  for (int pawn = 1; pawn <= 3; ++pawn) game.pawns.place(3, pawn, 7 + pawn);
  game.values.die1 = 1;
  game.values.die2 = 2;
  return game;
}

TEST(StrongBot, PassesRatherThanBreakAProtectingBlockWhenItMay) {
  GameState game = blockUnderThreat();
  game.rules.passing = true;
  EXPECT_TRUE(chooseStrongMove(game, 1).pass);

  // Not twice without a move between, nor with Passing off: then it moves, legally.
  game.seats[1].passed = true;
  for (bool passing : {true, false}) {
    SCOPED_TRACE(passing);
    game.rules.passing = passing;
    const StrongChoice choice = chooseStrongMove(game, 1);
    EXPECT_FALSE(choice.pass);
    ASSERT_TRUE(choice.move.has_value());
    GameState copy = game;
    EXPECT_FALSE(executeMove(copy, 1, choice.move->option, choice.move->pawn).refusal);
  }
}

TEST(StrongBot, NothingToDoWhenNoMoveIsLegal) {
  GameState game = fourSeats();
  game.values.die1 = 1;
  game.values.die2 = 2;  // no 5, and every pawn in its start area
  const StrongChoice choice = chooseStrongMove(game, 1);
  EXPECT_FALSE(choice.pass);
  EXPECT_FALSE(choice.move.has_value());
}

struct RuleSet {
  const char* name;
  bool blocking, pouncing, passing, team;
  int limit;
};

class StrongGames : public testing::TestWithParam<RuleSet> {};

// Every position a Strong seat meets in whole games: its choice is a move the rules accept, a
// pass it may make, or nothing only when nothing is legal; and every game ends with a winner.
TEST_P(StrongGames, EveryChoiceIsLegalAndEveryGameEnds) {
  const RuleSet& set = GetParam();
  HouseRules rules;
  rules.doublesPenalty = true;
  rules.blocking = set.blocking;
  rules.pouncing = set.pouncing;
  rules.passing = set.passing;
  rules.teamGame = set.team;
  rules.blockLimit = set.limit;
  rules.fullGame = true;
  Simulation simulation(4242, rules);
  // Seats 1 and 2 Strong, 3 and 4 standard: Strong meets Strong and standard alike.
  simulation.setBotLevel([](int seat) { return seat <= 2 ? BotLevel::Strong : BotLevel::Normal; });
  int checked = 0;
  int passes = 0;
  simulation.setWatcher([&](std::string_view notice) {
    const std::string_view command = wire::splitCommand(notice).command;
    if (command == "CMD_passing") ++passes;
    const GameState& game = simulation.host().game();
    if ((command != "CMD_hisdice" && command != "CMD_movehim") || game.phase != TurnPhase::Move ||
        game.seatToMove > 2 || !checkformoves(game, game.seatToMove)) {
      return;
    }
    const int seat = game.seatToMove;
    const StrongChoice choice = chooseStrongMove(game, seat);
    ++checked;
    if (choice.pass) {
      EXPECT_TRUE(game.rules.passing && !game.seats[seat].passed) << notice;
      return;
    }
    ASSERT_TRUE(choice.move.has_value()) << notice;
    GameState copy = game;
    EXPECT_FALSE(executeMove(copy, seat, choice.move->option, choice.move->pawn).refusal)
        << notice << " option " << choice.move->option << " pawn " << choice.move->pawn;
  });
  for (int game = 0; game < 25; ++game) ASSERT_NE(simulation.playGame().winner, 0) << game;
  EXPECT_GT(checked, 1000);
  if (!set.passing) {
    EXPECT_EQ(passes, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(RuleCombinations, StrongGames,
                         testing::Values(RuleSet{"Defaults", true, true, false, false, 0},
                                         RuleSet{"PassingOn", true, true, true, false, 0},
                                         RuleSet{"PouncingOff", true, false, false, false, 0},
                                         RuleSet{"PlainRace", false, false, true, false, 0},
                                         RuleSet{"NoBlocking", false, true, false, false, 0},
                                         RuleSet{"TeamAndBlockLimit", true, true, true, true, 3}),
                         [](const testing::TestParamInfo<RuleSet>& info) {
                           return std::string(info.param.name);
                         });

double seat1Share(const HouseRules& rules, int games) {
  Simulation simulation(20261213, rules);
  simulation.setBotLevel([](int seat) { return seat == 1 ? BotLevel::Strong : BotLevel::Normal; });
  int wins = 0;
  for (int game = 0; game < games; ++game) wins += simulation.playGame().winner == 1;
  return static_cast<double>(wins) / games;
}

// Fixed seeds, so the same games every run: one Strong seat against three standard bots wins
// far more than its fair quarter.
TEST(StrongBot, BeatsTheStandardBotsClearly) {
  HouseRules rules;
  rules.doublesPenalty = rules.blocking = rules.pouncing = rules.fullGame = true;
  EXPECT_GT(seat1Share(rules, 200), 0.5);
  rules.passing = true;
  EXPECT_GT(seat1Share(rules, 200), 0.5);
}

// The host passes for a Strong seat that chooses to, and only Strong seats ever pass.
TEST(StrongBot, TheHostCarriesOutItsPasses) {
  HouseRules rules;
  rules.doublesPenalty = rules.blocking = rules.pouncing = rules.passing = rules.fullGame = true;
  Simulation simulation(7, rules);
  simulation.setBotLevel([](int seat) { return seat == 3 ? BotLevel::Strong : BotLevel::Normal; });
  std::array<int, kSeatCount + 1> passes{};
  simulation.setWatcher([&](std::string_view notice) {
    const wire::Split split = wire::splitCommand(notice);
    if (split.command == "CMD_passing") ++passes[wire::FieldReader(split.rest).number()];
  });
  for (int game = 0; game < 20; ++game) ASSERT_NE(simulation.playGame().winner, 0);
  EXPECT_GT(passes[3], 0);
  EXPECT_EQ(passes[1] + passes[2] + passes[4], 0);
}

}  // namespace
}  // namespace host::test
