#pragma once
// Whole games of four bots on the real host core, on a virtual clock: no sockets, no waiting.
// The simulator tool, the benchmark and the tests share this one game loop.

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "host/game_events.h"
#include "host/game_host.h"
#include "host/virtual_clock.h"

namespace host {

// The dice of the rolls made in a game, third doubles included.
struct DiceCount {
  std::array<long, 7> faces{};  // by face 1-6
  long rolls = 0;
  long doubles = 0;
};

struct SimulatedGame {
  int winner = 0;  // the winner code; 0 if the game did not end
  int turns = 0;   // turns handed out, extra rolls after doubles included
  int captures = 0;
  int penalties = 0;  // third doubles and Block Limit
  DiceCount dice;
};

class Simulation : private GameEvents {
 public:
  Simulation(std::uint32_t seed, const HouseRules& rules);

  // Plays one game from its start to its winner.
  SimulatedGame playGame();

  // Also shows every notice of the games to the watcher, as a spy would see it.
  void setWatcher(std::function<void(std::string_view)> watcher) {
    host_.setMonitor(std::move(watcher));
  }

  // Which seats' bots play Strong (read each time a bot acts).
  void setBotLevel(std::function<BotLevel(int seat)> provider) {
    host_.setBotLevel(std::move(provider));
  }

  const GameHost& host() const { return host_; }

 private:
  // Nobody is connected, so nothing is ever sent or closed.
  class NoConnections : public Outbox {
   public:
    void send(int, std::string_view) override {}
    void close(int) override {}
  };

  // GameEvents
  void turnGiven(int seat) override;
  void diceRolled(int seat, int die1, int die2) override;
  void captured(int seat, int capturedSeat) override;
  void penalised(int seat) override;
  void won(int winnerCode) override;

  NoConnections outbox_;
  VirtualClock clock_;
  RandomGenerator random_;
  GameHost host_;
  HouseRules rules_;
  SimulatedGame current_;
};

}  // namespace host
