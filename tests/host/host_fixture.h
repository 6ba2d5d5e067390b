#pragma once
// Drives a GameHost the way TServer does, with a recording outbox and a virtual clock.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "host/game_host.h"
#include "host/virtual_clock.h"

namespace host::test {

class FakeOutbox : public Outbox {
 public:
  struct Sent {
    int slot;
    std::string message;
  };
  void send(int slot, std::string_view message) override {
    sent.push_back({slot, std::string(message)});
  }
  void close(int slot) override { closed.push_back(slot); }

  std::vector<Sent> sent;
  std::vector<int> closed;
};

// The first seed from which the generator's draws pass the test.
std::uint32_t seedWhere(const std::function<bool(RandomGenerator&)>& test);

// A login request with this program's version; `slot` is the slot field as it is sent.
std::string loginRequest(std::string_view slot, std::string_view name);

class HostTest : public ::testing::Test {
 protected:
  explicit HostTest(HostOptions options = {});

  // Accepts a connection and logs it in under the name; returns its slot.
  int join(const std::string& name);
  void request(int slot, std::string_view entry) { host.socktimerTimer(slot, entry); }
  // Starts a game from slot 1 with the seat to roll first chosen by the dice.
  void startGame(const std::string& flags, int firstSeat);
  // The seat's user rolls these dice.
  void roll(int seat, int die1, int die2);
  // Makes the next bot roll of the generator give these dice.
  void nextDice(int die1, int die2);
  // Fires timers until the condition holds; false if the clock runs dry or too long.
  bool runUntil(const std::function<bool()>& done);

  std::vector<std::string> sentTo(int slot) const;
  // Messages to the slot whose command word is one of those given, in order.
  std::vector<std::string> sentTo(int slot, std::initializer_list<std::string_view> commands) const;
  void clearSent() { outbox.sent.clear(); }
  const GameState& game() const { return host.game(); }

  FakeOutbox outbox;
  VirtualClock clock;
  RandomGenerator random{1};
  GameHost host;
};

}  // namespace host::test
