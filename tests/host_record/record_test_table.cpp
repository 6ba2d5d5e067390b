/*
 * Assembles a GameHost behind a GameRecorder on a virtual clock. Requests, connections and fired
 * timers go to the recorder, which is given the host as its core, and the host's notices go to the
 * recorder too. Each record the recorder hands over is formatted and kept as text in records.
 * Tests start recording with record(), then drive play through connect, request and fire.
 */
#include "record_test_table.h"

#include "host/record/game_record.h"
#include "net/protocol.h"
#include "net/wire_codec.h"

namespace record::test {

namespace {

host::HostOptions dedicatedHost(std::array<host::BotLevel, host::kSeatCount + 1>& levels,
                                int& idleSeconds) {
  host::HostOptions options;
  options.dedicated = true;
  // Both lambdas hold references, so the host sees each later change to levels or idleSeconds;
  // those members are declared before host, so they outlive it.
  options.botLevel = [&levels](int seat) { return levels[static_cast<std::size_t>(seat)]; };
  options.idleTurnSeconds = [&idleSeconds] { return idleSeconds; };
  return options;
}

}  // namespace

RecordTable::RecordTable()
    : recorder(wire, random, true, [this] { return clock.now(); }),
      host(recorder, clock, random, dedicatedHost(levels, idleSeconds)) {
  recorder.setCore(host);
  host.setMonitor([this](std::string_view notice) { recorder.noticeToAll(notice); });
  clock.setHandler([this](host::TimerId timer) { recorder.timerFired(timer); });
}

void RecordTable::record(bool keepNotices) {
  recorder.start(
      [this](const GameRecord& game) {
        records.push_back(formatRecord(game));
        return true;
      },
      keepNotices);
}

int RecordTable::connect(const std::string& name) {
  const int slot = recorder.Sock1Accept();
  if (!name.empty()) {
    request(slot, wire::message("CMD_logininfo", {slot, protocol::kVersionText, name},
                                wire::Ending::Open));
  }
  return slot;
}

bool RecordTable::fire(int count) {
  for (int i = 0; i < count; ++i) {
    if (!clock.fireNext()) return false;
  }
  return true;
}

bool RecordTable::playToTheEnd() {
  // The tick bound keeps a game that never ends from looping forever; it then returns false.
  for (int tick = 0; tick < 100000 && host.game().running; ++tick) {
    if (!clock.fireNext()) return false;
  }
  return !host.game().running;
}

}  // namespace record::test
