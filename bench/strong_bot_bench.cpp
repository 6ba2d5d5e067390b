// The Strong bot's decision, timed one by one over positions met in simulated games under
// several house rules: its mean and its 99th percentile (the budget is 5 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "host/board_rules.h"
#include "host/simulation.h"
#include "host/strong_bot.h"
#include "net/wire_codec.h"

namespace {

using host::GameState;

// Each position in which seat 1, playing Strong, has a move to choose.
std::vector<GameState> positionsFromGames() {
  // Five combinations of blocking, pouncing and passing, each with the doubles penalty and the
  // full game on.
  struct Rules {
    bool blocking, pouncing, passing;
  };
  std::vector<GameState> positions;
  for (const Rules r :
       {Rules{true, true, false}, Rules{true, true, true}, Rules{true, false, false},
        Rules{false, true, false}, Rules{false, false, true}}) {
    host::HouseRules rules;
    rules.doublesPenalty = rules.fullGame = true;
    rules.blocking = r.blocking;
    rules.pouncing = r.pouncing;
    rules.passing = r.passing;
    host::Simulation simulation(99, rules);
    // Only seat 1 plays Strong; the others play Normal and just drive the game forward.
    simulation.setBotLevel(
        [](int seat) { return seat == 1 ? host::BotLevel::Strong : host::BotLevel::Normal; });
    // After each dice or move notice, the game is copied if seat 1 is to move in the Move phase
    // and checkformoves finds a move, which is exactly a point where the Strong bot must decide.
    simulation.setWatcher([&](std::string_view notice) {
      const std::string_view command = wire::splitCommand(notice).command;
      const GameState& game = simulation.host().game();
      if ((command == "CMD_hisdice" || command == "CMD_movehim") && game.seatToMove == 1 &&
          game.phase == host::TurnPhase::Move && host::checkformoves(game, 1)) {
        positions.push_back(game);
      }
    });
    // Twenty games per rule set, so positions comes from 100 games in all.
    for (int game = 0; game < 20; ++game) simulation.playGame();
  }
  return positions;
}

void strongDecision(benchmark::State& state) {
  const std::vector<GameState> positions = positionsFromGames();
  std::vector<double> micros;
  std::size_t next = 0;
  // Positions are taken in turn and wrap around, and each call is timed alone so the percentile
  // can be taken afterwards.
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(host::chooseStrongMove(positions[next], 1));
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    micros.push_back(took.count());
    next = (next + 1) % positions.size();
  }
  // Sorting gives the percentile by index and the maximum as the last element.
  std::sort(micros.begin(), micros.end());
  double total = 0.0;
  for (double m : micros) total += m;
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["mean_us"] = total / static_cast<double>(micros.size());
  // With 1,000 samples, the index is 990, the 991st smallest time.
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}
BENCHMARK(strongDecision)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
