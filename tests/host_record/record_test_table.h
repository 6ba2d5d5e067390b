#pragma once
// A host core behind a recorder, driven as TServer drives it, on a virtual clock: games are
// recorded as they are played and kept as the text a file would hold.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/game_host.h"
#include "host/record/game_recorder.h"
#include "host/virtual_clock.h"

namespace record::test {

// Nobody listens at the other end.
class NoWire : public host::Outbox {
 public:
  void send(int, std::string_view) override {}
  void close(int) override {}
};

class RecordTable : public ::testing::Test {
 protected:
  RecordTable();

  // Records each game into `records` from now on.
  void record(bool keepNotices);
  // Connects, logs in under the name when it is not empty, and returns the slot.
  int connect(const std::string& name = {});
  void request(int slot, std::string_view message) { recorder.socktimerTimer(slot, message); }
  // Default house rules, all four seats in play.
  void startGame(int starterSlot = 1) { request(starterSlot, "CMD_startgame+Ann+1+0+1+1+0+0+1+"); }
  // Fires the next `count` timers; false if the clock ran dry first.
  bool fire(int count);
  // Fires timers until the game is over; false if it stalls.
  bool playToTheEnd();

  NoWire wire;
  host::VirtualClock clock;
  host::RandomGenerator random{20261213};
  std::array<host::BotLevel, host::kSeatCount + 1> levels{};
  int idleSeconds = 0;
  GameRecorder recorder;
  host::GameHost host;
  std::vector<std::string> records;
};

}  // namespace record::test
