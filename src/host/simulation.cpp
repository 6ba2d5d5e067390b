#include "host/simulation.h"

#include "net/wire_codec.h"

namespace host {

namespace {

// A game that is still going after this many timer ticks has stalled.
constexpr int kMaxTicksPerGame = 1'000'000;

}  // namespace

Simulation::Simulation(std::uint32_t seed, const HouseRules& rules)
    : random_(seed), host_(outbox_, clock_, random_), rules_(rules) {
  host_.setMonitor([this](std::string_view notice) { observe(notice); });
  clock_.setHandler([this](TimerId timer) {
    if (timer == TimerId::Turn) {
      host_.timer1Timer();
    } else {
      host_.computertimerTimer();
    }
  });
}

SimulatedGame Simulation::playGame() {
  current_ = {};
  host_.startgame("rellodan-sim", rules_);
  for (int tick = 0; tick < kMaxTicksPerGame && host_.game().running; ++tick) {
    if (!clock_.fireNext()) break;
  }
  return current_;
}

void Simulation::observe(std::string_view notice) {
  const wire::Split split = wire::splitCommand(notice);
  if (split.command == "CMD_nextplayer") {
    ++current_.turns;
  } else if (split.command == "CMD_sendback") {
    ++current_.captures;
  } else if (split.command == "CMD_gotpenalty" || split.command == "CMD_gotpenalty1") {
    ++current_.penalties;
  } else if (split.command == "CMD_winner") {
    current_.winner = wire::FieldReader(split.rest).number();
  }
  if (watcher_) watcher_(notice);
}

}  // namespace host
