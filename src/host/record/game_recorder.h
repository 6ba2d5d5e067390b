#pragma once
// Stands between a host's adapter and its rules core and writes each game down: every call into
// the core passes through here, and every message out of it, so that a record holds all that the
// game's course depends on. It is the core's outbox; the adapter's own outbox gets every message
// unchanged. Between games, or when not recording, it only passes things on.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/game_host.h"
#include "host/record/game_record.h"
#include "host/record/notice_log.h"

namespace record {

class GameRecorder : public host::Outbox {
 public:
  // A monotonic clock in ms, for the events' time offsets.
  using Clock = std::function<std::int64_t()>;
  // Takes a game's record when the game is over, or cut short; false when it could not be kept.
  using Sink = std::function<bool(const GameRecord&)>;

  GameRecorder(host::Outbox& wire, host::RandomGenerator& random, bool dedicated, Clock clock);
  // The core, built with this recorder as its outbox; it sends all its notices to noticeToAll.
  void setCore(host::GameHost& core) { core_ = &core; }

  // Records from the next game start on; each game goes to the sink when it ends. A sink that
  // fails ends the recording.
  void start(Sink sink, bool keepNotices);
  // Ends the recording; a game in progress goes to the sink, unfinished.
  void stop();
  bool recording() const { return static_cast<bool>(sink_); }

  // The core's entries, recorded and passed on.
  int Sock1Accept();
  void socktimerTimer(int slot, std::string_view entry);
  void tempsockDisconnect(int slot);
  void tempsockInfo(int slot, std::string_view text);
  void loginTimeUp(int slot);
  void timerFired(host::TimerId timer);
  // The core's monitor: a notice sent to all.
  void noticeToAll(std::string_view message);

  // host::Outbox
  void send(int slot, std::string_view message) override;
  void close(int slot) override;

 private:
  struct Open {
    GameRecord record;
    NoticeLog log;
    std::int64_t startMs = 0;
    std::array<host::BotLevel, host::kSeatCount + 1> levels{};  // in force, by seat
    int idleSeconds = 0;                                        // in force
  };

  // Runs one entry into the core, writing it down around the call.
  void enter(Event event, const std::function<void(Event&)>& call);
  // The hosting user's bot levels and idle time may change between any two events.
  void noteSettingChanges(std::int64_t nowMs);
  void notice(std::string text);
  Header headerNow() const;
  void finish(bool finished);

  host::Outbox& wire_;
  host::RandomGenerator& random_;
  bool dedicated_;
  Clock clock_;
  host::GameHost* core_ = nullptr;
  Sink sink_;
  bool keepNotices_ = false;
  std::unique_ptr<Open> open_;
  // What the entry in progress sent, and whether it began a game or ended one.
  std::vector<std::string> eventNotices_;
  bool started_ = false;
  int winner_ = 0;
};

}  // namespace record
