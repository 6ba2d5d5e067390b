/*
 * Plays bot-only games on the real host core, with an outbox that drops everything and a virtual
 * clock. The host reports game events back to this object, which counts them into current_.
 */
#include "host/simulation.h"

namespace host {

namespace {

// A game that is still going after this many timer ticks has stalled.
constexpr int kMaxTicksPerGame = 1'000'000;

}  // namespace

Simulation::Simulation(std::uint32_t seed, const HouseRules& rules)
    : random_(seed), host_(outbox_, clock_, random_), rules_(rules) {
  host_.setEvents(this);
  clock_.setHandler([this](TimerId timer) { host_.timerFired(timer); });
}

SimulatedGame Simulation::playGame() {
  // Reset for each game. The loop ends when the game stops running, when no timer runs, or at the
  // tick cap.
  current_ = {};
  host_.startgame("rellodan-sim", rules_);
  for (int tick = 0; tick < kMaxTicksPerGame && host_.game().running; ++tick) {
    if (!clock_.fireNext()) break;
  }
  return current_;
}

void Simulation::turnGiven(int) { ++current_.turns; }

void Simulation::diceRolled(int, int die1, int die2) {
  DiceCount& dice = current_.dice;
  // Faces index the array directly, so slot 0 stays unused.
  ++dice.faces[die1];
  ++dice.faces[die2];
  ++dice.rolls;
  dice.doubles += die1 == die2;
}

void Simulation::captured(int, int) { ++current_.captures; }

void Simulation::penalised(int) { ++current_.penalties; }

void Simulation::won(int winnerCode) { current_.winner = winnerCode; }

}  // namespace host
