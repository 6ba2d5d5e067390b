/*
 * Checks a record by running it through a fresh GameHost. The host's outbox is a NoteTaker, its
 * scheduler is an ArmedTimers, and its generator is seeded from the header. Its bot levels and
 * idle time are read from fields that the record's Level and Idle events change. run first
 * rebuilds the slots as the header gives them, then plays each event in turn. After each event it
 * compares what the core sent with the notices kept, and checks that the first event starts a game
 * under the header's rules. After the last event it compares the winner, notice count and hash
 * with the record's ending. The first mismatch ends the run with a report naming the event's line.
 */
#include "host/record/record_replay.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "host/game_host.h"
#include "host/record/notice_log.h"
#include "net/protocol.h"
#include "net/wire_codec.h"

namespace record {

namespace {

// What the core sent while one event was played back.
class NoteTaker : public host::Outbox {
 public:
  void send(int slot, std::string_view message) override {
    sent.push_back(noticeToSlot(slot, message));
  }
  void close(int slot) override { sent.push_back(slotClosed(slot)); }
  // Takes the host's monitor messages and reads the winner the same way the recorder does, so the
  // two winner codes can be compared.
  void toAll(std::string_view message) {
    sent.push_back(noticeToAll(message));
    const wire::Split split = wire::splitCommand(message);
    if (split.command == "CMD_winner") winner = wire::FieldReader(split.rest).number();
  }

  std::vector<std::string> sent;
  int winner = 0;
};

class ArmedTimers : public host::Scheduler {
 public:
  // The delay is ignored; only whether the timer is armed matters, since the record says when it
  // fired.
  void arm(host::TimerId timer, int) override { running_.insert(timer); }
  void stop(host::TimerId timer) override { running_.erase(timer); }
  // A one-shot timer stops as it fires; false when it was not running.
  bool fire(host::TimerId timer) { return running_.erase(timer) == 1; }

 private:
  std::set<host::TimerId> running_;
};

// Keeps at most 200 characters and shows any byte outside printable ASCII as '?'; a 250-character
// notice shows its first 200 followed by an ellipsis.
std::string shown(const std::string& notice) {
  constexpr std::size_t kLongest = 200;
  std::string text;
  for (const char c : notice.substr(0, kLongest)) {
    const auto byte = static_cast<unsigned char>(c);
    text += byte >= 0x20 && byte < 0x7f ? c : '?';
  }
  return "'" + text + (notice.size() > kLongest ? "...'" : "'");
}

class Replay {
 public:
  explicit Replay(const GameRecord& record)
      : record_(record),
        levels_(record.header.levels),
        idleSeconds_(record.header.idleSeconds),
        host_(notes_, timers_, random_, options()) {
    // Monitor messages are noted as "all" notices, the way the recorder's noticeToAll notes them.
    host_.setMonitor([this](std::string_view message) { notes_.toAll(message); });
  }

  ReplayResult run() {
    setUpSlots();
    // An empty record cannot show a game starting, so it never matches.
    if (record_.events.empty()) return diverged("the record holds no events");
    for (const Event& event : record_.events) {
      // Any event after the game stopped running diverges, even if it would send nothing.
      if (ended_) return divergedAt(event, "the game had already ended");
      if (auto fault = play(event)) return divergedAt(event, *fault);
      if (auto fault = compareNotices(event)) return divergedAt(event, *fault);
      // Only the first event is checked for a start, because the recorder opens a record on the
      // start request itself.
      if (&event == &record_.events.front()) {
        if (!host_.game().running) return divergedAt(event, "the record does not begin a game");
        if (host_.game().rules != record_.header.rules) {
          return divergedAt(event, "the game began with other rules than the header's");
        }
      }
      ended_ = !host_.game().running;
    }
    return compareEnding();
  }

 private:
  host::HostOptions options() {
    host::HostOptions options;
    options.dedicated = record_.header.dedicated;
    // The options read levels_ and idleSeconds_ at each call, so a Level or Idle event takes
    // effect for every call after it.
    options.botLevel = [this](int seat) { return levels_[static_cast<std::size_t>(seat)]; };
    options.idleTurnSeconds = [this] { return idleSeconds_; };
    return options;
  }

  // Brings the slots to where they were when the game began: the core hands out slots in order,
  // so all are taken, then the free ones are let go again.
  void setUpSlots() {
    const std::vector<SlotAtStart>& slots = record_.header.startSlots;
    // A fresh host hands out slots 1, 2, 3 and so on, so the i-th accept takes slot i+1.
    for (std::size_t i = 0; i < slots.size(); ++i) host_.Sock1Accept();
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const int slot = static_cast<int>(i + 1);
      if (slots[i].state == SlotState::Player) {
        // A Player slot logs in under its recorded name; a Waiting slot stays connected without a
        // login; a Free slot is let go again.
        host_.socktimerTimer(slot, wire::message("CMD_logininfo",
                                                 {slot, protocol::kVersionText, slots[i].name},
                                                 wire::Ending::Open));
      } else if (slots[i].state == SlotState::Free) {
        host_.tempsockDisconnect(slot);
      }
    }
    // The seed and dice are set after the setup calls, so the first event starts from the recorded
    // generator state and dice.
    random_.setSeed(record_.header.seed);
    host_.setDiceFaces(record_.header.dice[0], record_.header.dice[1]);
    // Setup's own messages are dropped and never reach the log, just as the recorder only starts
    // hashing once the start event opens a record.
    notes_.sent.clear();
  }

  // Plays one event; a fault when it cannot have happened at this point of the game.
  std::optional<std::string> play(const Event& event) {
    switch (event.kind) {
      case EventKind::Connect: {
        const int slot = host_.Sock1Accept();
        // The recorded slot must equal the slot the replayed core gives; otherwise the slots have
        // drifted apart.
        if (slot != event.slot) return "the connection got slot " + std::to_string(slot);
        break;
      }
      case EventKind::Request: host_.socktimerTimer(event.slot, event.message); break;
      case EventKind::Hangup: host_.tempsockDisconnect(event.slot); break;
      case EventKind::Closed: host_.tempsockInfo(event.slot, host::kSocketClosed); break;
      case EventKind::LoginTimeUp: host_.loginTimeUp(event.slot); break;
      case EventKind::Timer:
        // A timer event for a timer that is not armed cannot have happened at this point.
        if (!timers_.fire(event.timer)) return std::string("the timer was not running");
        host_.timerFired(event.timer);
        break;
      // Level and Idle events only change settings and make no call into the core, so they send
      // nothing and their kept notices must be empty.
      case EventKind::Level: levels_[static_cast<std::size_t>(event.slot)] = event.level; break;
      case EventKind::Idle: idleSeconds_ = event.idleSeconds; break;
    }
    return std::nullopt;
  }

  std::optional<std::string> compareNotices(const Event& event) {
    // The notes are moved out and cleared, so the next event starts with none.
    std::vector<std::string> sent = std::move(notes_.sent);
    notes_.sent.clear();
    // Notices are hashed even when the record keeps no texts, so the ending check still covers
    // them.
    for (const std::string& notice : sent) log_.add(notice);
    if (!record_.keepsNotices) return std::nullopt;
    const std::vector<std::string>& kept = event.notices;
    // Walks the longer of the two lists; for example, 3 sent notices against 2 kept ones stops at
    // the third, reported as extra.
    for (std::size_t i = 0; i < std::max(sent.size(), kept.size()); ++i) {
      const std::string position = "notice " + std::to_string(i + 1) + " of the event";
      if (i >= kept.size()) return position + " is extra: " + shown(sent[i]);
      if (i >= sent.size()) return position + " is missing: " + shown(kept[i]);
      if (sent[i] != kept[i]) {
        return position + " differs: recorded " + shown(kept[i]) + ", replayed " + shown(sent[i]);
      }
    }
    return std::nullopt;
  }

  ReplayResult compareEnding() {
    const Ending& ending = record_.ending;
    // An unfinished record is accepted whether or not the replayed game is still running.
    if (ending.finished && host_.game().running) return diverged("the game did not end");
    // For an unfinished record the recorded winner is 0, so a replay that sent CMD_winner diverges
    // here.
    if (notes_.winner != ending.winner) {
      return diverged("winner " + std::to_string(notes_.winner) + ", the record says " +
                      std::to_string(ending.winner));
    }
    if (log_.count() != ending.noticeCount || log_.hash() != ending.hash) {
      return diverged(std::to_string(log_.count()) + " notices with hash " + hashText(log_.hash()) +
                      ", the record says " + std::to_string(ending.noticeCount) + " with hash " +
                      hashText(ending.hash));
    }
    ReplayResult result;
    result.matched = true;
    result.winner = notes_.winner;
    result.report =
        std::string(ending.finished ? "replay matched: winner " + std::to_string(notes_.winner)
                                    : "replay matched an unfinished game") +
        ", " + std::to_string(record_.events.size()) + " events, " + std::to_string(log_.count()) +
        " notices, hash " + hashText(log_.hash());
    return result;
  }

  ReplayResult diverged(const std::string& why) const {
    ReplayResult result;
    result.winner = notes_.winner;
    result.report = "replay diverged: " + why;
    return result;
  }
  ReplayResult divergedAt(const Event& event, const std::string& why) const {
    // The line number comes from the event as parsed, so the report points into the record file.
    return diverged("line " + std::to_string(event.line) + ": " + why);
  }

  const GameRecord& record_;
  std::array<host::BotLevel, host::kSeatCount + 1> levels_;
  int idleSeconds_;
  NoteTaker notes_;
  ArmedTimers timers_;
  host::RandomGenerator random_{0};
  host::GameHost host_;
  NoticeLog log_;
  bool ended_ = false;
};

}  // namespace

ReplayResult replay(const GameRecord& record) { return Replay(record).run(); }

}  // namespace record
