/*
 * Stands between the adapter and the rules core and writes each game down. Each entry into the
 * core runs through enter, which builds an Event and makes the call. What the core sends during
 * that call comes back through send, close and noticeToAll, and is gathered in eventNotices_. A
 * start request that sees CMD_startgame go out opens a record, with a header read just before the
 * call; later entries are appended with time offsets from that start. The record goes to the sink
 * through finish when the core stops running, a new game starts, or stop is called. Without a
 * sink, every call and message passes straight through.
 */
#include "host/record/game_recorder.h"

#include "net/wire_codec.h"

#include <optional>

namespace record {

namespace {

// Only an entry whose text begins with this gets a header taken before its call, and so only such
// an entry can open a record.
constexpr std::string_view kStartRequest = "CMD_startgame+";

Event eventFor(EventKind kind, int slot) {
  Event event;
  event.kind = kind;
  event.slot = slot;
  return event;
}

}  // namespace

GameRecorder::GameRecorder(host::Outbox& wire, host::RandomGenerator& random, bool dedicated,
                           Clock clock)
    : wire_(wire), random_(random), dedicated_(dedicated), clock_(std::move(clock)) {}

void GameRecorder::start(Sink sink, bool keepNotices) {
  stop();
  sink_ = std::move(sink);
  keepNotices_ = keepNotices;
}

void GameRecorder::stop() {
  if (open_) finish(false);
  sink_ = nullptr;
}

int GameRecorder::Sock1Accept() {
  int slot = 0;
  // The slot is only known once the core has given it.
  enter(eventFor(EventKind::Connect, 0), [&](Event& event) {
    slot = core_->Sock1Accept();
    event.slot = slot;
  });
  // The call runs on both paths through enter, so the core's slot is returned whether or not
  // anything is recorded.
  return slot;
}

void GameRecorder::socktimerTimer(int slot, std::string_view entry) {
  Event event = eventFor(EventKind::Request, slot);
  event.message = std::string(entry);
  enter(std::move(event), [&](Event&) { core_->socktimerTimer(slot, entry); });
}

void GameRecorder::tempsockDisconnect(int slot) {
  enter(eventFor(EventKind::Hangup, slot), [&](Event&) { core_->tempsockDisconnect(slot); });
}

void GameRecorder::tempsockInfo(int slot, std::string_view text) {
  // The core heeds no other report.
  if (text != host::kSocketClosed) {
    // Other reports reach the core with no event, so they never appear in a record; replay sends
    // only kSocketClosed for a Closed event.
    core_->tempsockInfo(slot, text);
    return;
  }
  enter(eventFor(EventKind::Closed, slot), [&](Event&) { core_->tempsockInfo(slot, text); });
}

void GameRecorder::loginTimeUp(int slot) {
  enter(eventFor(EventKind::LoginTimeUp, slot), [&](Event&) { core_->loginTimeUp(slot); });
}

void GameRecorder::timerFired(host::TimerId timer) {
  Event event = eventFor(EventKind::Timer, 0);
  event.timer = timer;
  enter(std::move(event), [&](Event&) { core_->timerFired(timer); });
}

void GameRecorder::noticeToAll(std::string_view message) {
  // The flags set below are only meaningful during a call from enter, which clears them before the
  // call and reads them after it.
  if (!sink_) return;
  notice(record::noticeToAll(message));
  const wire::Split split = wire::splitCommand(message);
  if (split.command == "CMD_startgame") {
    started_ = true;
  } else if (split.command == "CMD_winner") {
    // The winner code is the first number after the command; a code of 0 counts as no winner in
    // finish.
    winner_ = wire::FieldReader(split.rest).number();
  }
}

void GameRecorder::send(int slot, std::string_view message) {
  // The notice is noted before the wire gets the message, and the wire gets it whether or not a
  // sink is set.
  if (sink_) notice(noticeToSlot(slot, message));
  wire_.send(slot, message);
}

void GameRecorder::close(int slot) {
  if (sink_) notice(slotClosed(slot));
  wire_.close(slot);
}

// Notices sent outside any entry wait here until the next enter clears them at its start.
void GameRecorder::notice(std::string text) { eventNotices_.push_back(std::move(text)); }

void GameRecorder::enter(Event event, const std::function<void(Event&)>& call) {
  if (!sink_) {
    call(event);
    return;
  }
  // One clock reading serves both the setting-change events and this event, so they share an
  // offset.
  const std::int64_t now = clock_();
  // Only a start request begins a game, and the record needs the slots as they were before it.
  std::optional<Header> before;
  if (event.kind == EventKind::Request && event.message.starts_with(kStartRequest)) {
    before = headerNow();
  }
  // Bot levels and idle time that changed since the last entry go in first, so replay applies them
  // before it plays this event.
  if (open_) noteSettingChanges(now);
  eventNotices_.clear();
  started_ = false;
  winner_ = 0;

  call(event);

  // Both are needed: a CMD_startgame sent during any other entry finds no header and opens
  // nothing.
  if (started_ && before) {
    // A new game cuts the one in progress short.
    if (open_) finish(false);
    // finish drops the sink when the sink refused the record, and then no new record is opened.
    if (!sink_) return;
    open_ = std::make_unique<Open>();
    open_->record.header = *before;
    // The rules are read after the call, as the start request left them; the rest of the header is
    // from before it.
    open_->record.header.rules = core_->game().rules;
    open_->levels = before->levels;
    open_->idleSeconds = before->idleSeconds;
    open_->record.keepsNotices = keepNotices_;
    open_->startMs = now;
  }
  if (!open_) return;
  // Every notice feeds the hash and count, even when keepNotices is off; only with it on are the
  // texts stored with the event.
  for (const std::string& notice : eventNotices_) open_->log.add(notice);
  // For example, with startMs 5000 and now 7250 the offset is 2250; the event that opened the game
  // gets 0.
  event.atMs = now - open_->startMs;
  if (keepNotices_) event.notices = std::move(eventNotices_);
  eventNotices_.clear();
  open_->record.events.push_back(std::move(event));
  // The ending counts as finished only if CMD_winner was sent during this same entry; a game that
  // stops without it is handed over unfinished, with winner 0.
  if (!core_->game().running) finish(winner_ != 0);
}

void GameRecorder::noteSettingChanges(std::int64_t nowMs) {
  // Seats run from 1, so index 0 of the levels array is never used; a Level event carries its seat
  // in the slot field.
  for (int seat = 1; seat <= host::kSeatCount; ++seat) {
    const host::BotLevel level = core_->botLevel(seat);
    host::BotLevel& inForce = open_->levels[static_cast<std::size_t>(seat)];
    if (level == inForce) continue;
    inForce = level;
    Event event = eventFor(EventKind::Level, seat);
    event.level = level;
    event.atMs = nowMs - open_->startMs;
    open_->record.events.push_back(std::move(event));
  }
  const int idleSeconds = core_->idleTurnSeconds();
  if (idleSeconds == open_->idleSeconds) return;
  open_->idleSeconds = idleSeconds;
  Event event = eventFor(EventKind::Idle, 0);
  event.idleSeconds = idleSeconds;
  event.atMs = nowMs - open_->startMs;
  open_->record.events.push_back(std::move(event));
}

Header GameRecorder::headerNow() const {
  Header header;
  // The seed is read before the start request's call, so replay seeds its generator as it stood
  // just before the game.
  header.seed = random_.seed();
  header.dedicated = dedicated_;
  header.dice = {core_->game().values.die1, core_->game().values.die2};
  for (int seat = 1; seat <= host::kSeatCount; ++seat) {
    header.levels[static_cast<std::size_t>(seat)] = core_->botLevel(seat);
  }
  header.idleSeconds = core_->idleTurnSeconds();
  for (int slot = 1; slot <= core_->slotCount(); ++slot) {
    const host::SlotRecord& record = core_->slot(slot);
    // Entry i describes slot i+1; a slot that is not connected keeps the entry's default state.
    SlotAtStart& entry = header.startSlots.emplace_back();
    if (record.connected && record.loggedIn) {
      entry.state = SlotState::Player;
      entry.name = record.userName;
    } else if (record.connected) {
      entry.state = SlotState::Waiting;
    }
  }
  return header;
}

void GameRecorder::finish(bool finished) {
  // open_ is already empty while the sink runs, so the sink sees no open game.
  const std::unique_ptr<Open> done = std::move(open_);
  // The winner is kept only for a finished game; the count and hash cover every notice the log
  // took.
  done->record.ending = {finished, finished ? winner_ : 0, done->log.count(), done->log.hash()};
  // A sink that returns false ends the recording.
  if (!sink_(done->record)) sink_ = nullptr;
}

}  // namespace record
