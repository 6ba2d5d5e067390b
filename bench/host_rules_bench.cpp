// The host's rules on a busy board, and whole four-bot games through the simulator's loop.

#include <benchmark/benchmark.h>

#include "host/board_rules.h"
#include "host/simulation.h"

namespace {

using host::GameState;

// All sixteen pawns on the track, a block in front of every pawn of seat 1 and every value
// held: checkformoves has to try them all and finds nothing.
GameState busyBoard() {
  GameState game;
  game.rules.blocking = true;
  game.rules.pouncing = true;
  const int squares[5][5] = {
      {}, {0, 10, 20, 40, 50}, {0, 11, 11, 51, 30}, {0, 21, 21, 60, 62}, {0, 41, 41, 51, 65}};
  for (int seat = 1; seat <= 4; ++seat) {
    for (int pawn = 1; pawn <= 4; ++pawn) game.pawns.place(seat, pawn, squares[seat][pawn]);
  }
  game.values.die1 = 2;
  game.values.die2 = 4;
  game.values.captureBonus = {20, 20, 20};
  game.values.homeBonus = {10, 10, 10};
  game.values.doublesExtra = {1, 1};
  return game;
}

void checkformovesBusyBoard(benchmark::State& state) {
  const GameState game = busyBoard();
  for (auto _ : state) benchmark::DoNotOptimize(host::checkformoves(game, 1));
}
BENCHMARK(checkformovesBusyBoard);

void oktomoveCheckSixSquares(benchmark::State& state) {
  const GameState game = busyBoard();
  for (auto _ : state) benchmark::DoNotOptimize(host::oktomove(game, 2, 4, 6));
}
BENCHMARK(oktomoveCheckSixSquares);

void oktomoveCheckBonus(benchmark::State& state) {
  const GameState game = busyBoard();
  for (auto _ : state) benchmark::DoNotOptimize(host::oktomove(game, 3, 4, 20));
}
BENCHMARK(oktomoveCheckBonus);

void fourBotGames(benchmark::State& state) {
  host::HouseRules rules;
  rules.fullGame = true;
  rules.blocking = state.range(0) != 0;
  rules.pouncing = state.range(0) != 0;
  host::Simulation simulation(12345, rules);
  for (auto _ : state) benchmark::DoNotOptimize(simulation.playGame());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(fourBotGames)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
