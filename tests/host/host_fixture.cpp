/*
 * Drives a GameHost for tests: requests go straight into the host, the virtual clock's handler
 * feeds each fired timer back to it, and dice are steered by reseeding the shared generator. Tests
 * read the host's answers from the recording outbox.
 */
#include "host_fixture.h"

#include "net/protocol.h"
#include "net/wire_codec.h"

namespace host::test {

// Tries seeds from 0 upward, each with a fresh generator; the loop ends only when a seed passes.
std::uint32_t seedWhere(const std::function<bool(RandomGenerator&)>& test) {
  for (std::uint32_t seed = 0;; ++seed) {
    RandomGenerator generator(seed);
    if (test(generator)) return seed;
  }
}

// Without this handler, advancing the clock would never reach the host.
HostTest::HostTest(HostOptions options) : host(outbox, clock, random, std::move(options)) {
  clock.setHandler([this](TimerId timer) { host.timerFired(timer); });
}

std::string loginRequest(std::string_view slot, std::string_view name) {
  return wire::message("CMD_logininfo", {slot, protocol::kVersionText, name}, wire::Ending::Open);
}

int HostTest::join(const std::string& name) {
  const int slot = host.Sock1Accept();
  request(slot, loginRequest(std::to_string(slot), name));
  return slot;
}

void HostTest::startGame(const std::string& flags, int firstSeat) {
  // Each try resends the start request under another seed until the dice pick firstSeat, giving up
  // after 1000 seeds.
  for (std::uint32_t seed = 0; seed < 1000; ++seed) {
    random.setSeed(seed);
    request(1, "CMD_startgame+Ann+" + flags);
    if (game().seatToMove == firstSeat) break;
  }
  ASSERT_EQ(game().seatToMove, firstSeat);
  clearSent();
}

void HostTest::nextDice(int die1, int die2) {
  // The draws run in order, so the seed's first die is die1 and its second is die2.
  random.setSeed(seedWhere([&](RandomGenerator& r) { return r.die() == die1 && r.die() == die2; }));
}

void HostTest::roll(int seat, int die1, int die2) {
  nextDice(die1, die2);
  request(seat, wire::message("CMD_playerroll", {seat}));
}

bool HostTest::runUntil(const std::function<bool()>& done) {
  // The condition is checked before each firing, so one that already holds fires nothing.
  for (int tick = 0; tick < 100000; ++tick) {
    if (done()) return true;
    if (!clock.fireNext()) return false;
  }
  return false;
}

std::vector<std::string> HostTest::sentTo(int slot) const {
  std::vector<std::string> messages;
  for (const auto& sent : outbox.sent) {
    if (sent.slot == slot) messages.push_back(sent.message);
  }
  return messages;
}

std::vector<std::string> HostTest::sentTo(int slot,
                                          std::initializer_list<std::string_view> commands) const {
  std::vector<std::string> messages;
  for (const std::string& message : sentTo(slot)) {
    for (std::string_view command : commands) {
      if (wire::splitCommand(message).command == command) messages.push_back(message);
    }
  }
  return messages;
}

}  // namespace host::test
