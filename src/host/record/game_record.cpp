/*
 * Writes a GameRecord as text and reads it back. formatRecord emits the header lines, each event
 * with its kept notices, and the end line. parseRecord walks the same order through Lines, a
 * cursor over the text, with readHeader, readEvent and readEnding. Each word one side writes is
 * what the other side expects, so changing a line's form means changing both. Any text that strays
 * from the form throws RecordError naming its line.
 */
#include "host/record/game_record.h"

#include "host/game_host.h"
#include "host/idle_turn.h"
#include "host/record/notice_log.h"

#include <charconv>
#include <cstdio>
#include <limits>
#include <optional>

namespace record {

namespace {

constexpr std::string_view kMagic = "rellodan-record";

// Printable ASCII except the backslash, which is reserved for escapes; a blank counts as plain, so
// names may hold blanks.
bool plainByte(unsigned char c) { return c >= 0x20 && c < 0x7f && c != '\\'; }

// Every other byte becomes four characters, e.g. a newline (0x0a) becomes \x0a; the buffer holds
// those four plus snprintf's terminator.
std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (plainByte(byte)) {
      out += c;
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      out += code;
    }
  }
  return out;
}

// Any level other than Strong is written as normal.
std::string_view levelName(host::BotLevel level) {
  return level == host::BotLevel::Strong ? "strong" : "normal";
}

// An enum value outside the three cases yields an empty name.
std::string_view timerName(host::TimerId timer) {
  switch (timer) {
    case host::TimerId::Turn: return "turn";
    case host::TimerId::Computer: return "computer";
    case host::TimerId::Idle: return "idle";
  }
  return {};
}

std::string_view slotStateName(SlotState state) {
  switch (state) {
    case SlotState::Free: return "free";
    case SlotState::Waiting: return "waiting";
    case SlotState::Player: return "player";
  }
  return {};
}

// A request's message comes last on its line, so the reader can take everything after the slot,
// blanks included, as the message.
std::string eventLine(const Event& e) {
  std::string line = "@" + std::to_string(e.atMs) + " ";
  const std::string slot = std::to_string(e.slot);
  switch (e.kind) {
    case EventKind::Connect: return line + "connect " + slot;
    case EventKind::Request: return line + "request " + slot + " " + escaped(e.message);
    case EventKind::Hangup: return line + "hangup " + slot;
    case EventKind::Closed: return line + "closed " + slot;
    case EventKind::LoginTimeUp: return line + "logintimeup " + slot;
    case EventKind::Timer: return line + "timer " + std::string(timerName(e.timer));
    case EventKind::Level: return line + "level " + slot + " " + std::string(levelName(e.level));
    case EventKind::Idle: return line + "idle " + std::to_string(e.idleSeconds);
  }
  return line;
}

template <typename Integer>
std::optional<Integer> toInteger(std::string_view text, Integer min, Integer max, int base = 10) {
  Integer value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

// Reads the text a line at a time and its words one at a time; every fault names its line.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}

  bool atEnd() const { return text_.empty(); }
  int number() const { return number_; }
  bool nextStartsWith(std::string_view prefix) const { return text_.starts_with(prefix); }

  // Takes the next line as the current one.
  void next() {
    // The count grows before the text is cut, so a fault raised while reading names this line. A
    // last line without its newline counts as a cut-off record.
    ++number_;
    const std::size_t end = text_.find('\n');
    if (end == std::string_view::npos) fail("the record ends before its end line");
    line_ = text_.substr(0, end);
    text_.remove_prefix(end + 1);
  }

  // The next word of the current line, up to a blank or the line's end.
  std::string_view word() {
    // Words are split at single blanks; two blanks in a row leave an empty word, which fails.
    if (line_.empty()) fail("a word is missing");
    const std::size_t end = line_.find(' ');
    const std::string_view word = line_.substr(0, end);
    line_.remove_prefix(end == std::string_view::npos ? line_.size() : end + 1);
    if (word.empty()) fail("a word is missing");
    return word;
  }
  void expect(std::string_view wanted) {
    if (word() != wanted) fail("'" + std::string(wanted) + "' expected");
  }
  template <typename Integer>
  Integer integer(Integer min, Integer max) {
    const std::string_view text = word();
    const auto value = toInteger(text, min, max);
    if (!value) {
      fail("'" + escaped(text) + "' is not a number from " + std::to_string(min) + " to " +
           std::to_string(max));
    }
    return *value;
  }
  // Only 0 or 1 are accepted.
  bool flag() { return integer(0, 1) == 1; }
  // The rest of the current line, unescaped.
  std::string rest() {
    std::string out;
    for (std::size_t i = 0; i < line_.size(); ++i) {
      const auto byte = static_cast<unsigned char>(line_[i]);
      if (byte != '\\') {
        // A raw byte that escaped() would have written as \xNN fails here.
        if (!plainByte(byte)) fail("a byte that a record never holds");
        out += line_[i];
        continue;
      }
      // An escape is a backslash, x and two hex digits of either case, so at least four characters
      // must remain from i; i += 3 and the loop's ++i step past all four.
      unsigned value = 0;
      const char* begin = line_.data() + i + 2;
      if (i + 4 > line_.size() || line_[i + 1] != 'x' ||
          std::from_chars(begin, begin + 2, value, 16).ptr != begin + 2) {
        fail("a bad \\x escape");
      }
      out += static_cast<char>(value);
      i += 3;
    }
    // rest() takes the whole line, so the endOfLine that follows it always passes.
    line_ = {};
    return out;
  }
  void endOfLine() {
    if (!line_.empty()) fail("unexpected '" + escaped(line_) + "' at the end");
  }

  // Never returns; readLevel relies on that in place of a final return.
  [[noreturn]] void fail(const std::string& why) const {
    throw RecordError("line " + std::to_string(number_) + ": " + why);
  }

 private:
  std::string_view text_;
  std::string_view line_;
  int number_ = 0;
};

host::BotLevel readLevel(Lines& lines) {
  const std::string_view name = lines.word();
  if (name == levelName(host::BotLevel::Normal)) return host::BotLevel::Normal;
  if (name == levelName(host::BotLevel::Strong)) return host::BotLevel::Strong;
  lines.fail("unknown bot level '" + escaped(name) + "'");
}

// The header lines must come in exactly the order formatRecord writes them.
void readHeader(Lines& lines, GameRecord& record) {
  Header& h = record.header;
  lines.next();
  if (lines.word() != kMagic) lines.fail("not a game record");
  // Only this program's kFormatVersion is read; any other number fails.
  if (lines.integer(0, std::numeric_limits<int>::max()) != kFormatVersion) {
    lines.fail("a record format this program does not know");
  }
  lines.endOfLine();
  lines.next();
  lines.expect("seed");
  h.seed = lines.integer(std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max());
  lines.endOfLine();
  lines.next();
  lines.expect("host");
  const std::string_view host = lines.word();
  if (host != "window" && host != "dedicated") lines.fail("'window' or 'dedicated' expected");
  h.dedicated = host == "dedicated";
  lines.endOfLine();
  lines.next();
  lines.expect("dice");
  for (int& die : h.dice) die = lines.integer(0, protocol::kHighestDie);
  lines.endOfLine();
  lines.next();
  lines.expect("rules");
  host::HouseRules& r = h.rules;
  // The six flags must appear by name in this fixed order, followed by limit, all on the one rules
  // line.
  for (auto [name, value] : {std::pair<std::string_view, bool*>{"penalty", &r.doublesPenalty},
                             {"passing", &r.passing},
                             {"blocking", &r.blocking},
                             {"pouncing", &r.pouncing},
                             {"team", &r.teamGame},
                             {"full", &r.fullGame}}) {
    lines.expect(name);
    *value = lines.flag();
  }
  lines.expect("limit");
  r.blockLimit = lines.integer(0, std::numeric_limits<int>::max());
  lines.endOfLine();
  for (int seat = 1; seat <= host::kSeatCount; ++seat) {
    lines.next();
    lines.expect("level");
    // One level line per seat, numbered 1 to kSeatCount in order.
    if (lines.integer(1, host::kSeatCount) != seat) lines.fail("the levels go by seat, 1 to 4");
    h.levels[static_cast<std::size_t>(seat)] = readLevel(lines);
    lines.endOfLine();
  }
  lines.next();
  lines.expect("idle");
  h.idleSeconds = lines.integer(0, host::kMaxIdleTurnSeconds);
  lines.endOfLine();
  // nextStartsWith looks at the line after the current one, so slot lines are read until the first
  // line that is not one; a record may have none.
  while (lines.nextStartsWith("slot ")) {
    lines.next();
    // Skips the word slot already matched.
    lines.word();
    const auto slot = lines.integer(1, host::kMaxSlots);
    // Slot numbers must run 1, 2, 3 without gaps, since startSlots is indexed by position.
    if (static_cast<std::size_t>(slot) != h.startSlots.size() + 1)
      lines.fail("the slots go 1, 2, 3...");
    SlotAtStart& entry = h.startSlots.emplace_back();
    const std::string_view state = lines.word();
    if (state == slotStateName(SlotState::Player)) {
      entry.state = SlotState::Player;
      entry.name = lines.rest();
    } else if (state == slotStateName(SlotState::Waiting)) {
      entry.state = SlotState::Waiting;
    } else if (state != slotStateName(SlotState::Free)) {
      lines.fail("unknown slot state '" + escaped(state) + "'");
    }
    lines.endOfLine();
  }
  lines.next();
  lines.expect("notices");
  const std::string_view notices = lines.word();
  if (notices != "kept" && notices != "hashed") lines.fail("'kept' or 'hashed' expected");
  record.keepsNotices = notices == "kept";
  lines.endOfLine();
}

// The event on the current line, whose first word `at` ("@MS") has been read.
Event readEvent(Lines& lines, std::string_view at) {
  Event e;
  e.line = lines.number();
  // The time must be @ followed by a non-negative 64-bit count of ms; a missing @ gives nullopt
  // and so the same fault.
  const auto time = at.starts_with('@') ? toInteger(at.substr(1), std::int64_t{0},
                                                    std::numeric_limits<std::int64_t>::max())
                                        : std::nullopt;
  if (!time) lines.fail("an event begins with @ and its time in ms");
  e.atMs = *time;
  const std::string_view kind = lines.word();
  const auto slot = [&](int highest) { e.slot = lines.integer(1, highest); };
  if (kind == "connect") {
    e.kind = EventKind::Connect;
    // A connect may name slots up to kRefusedSlot; every other slot event is limited to kMaxSlots.
    slot(host::kRefusedSlot);
  } else if (kind == "request") {
    e.kind = EventKind::Request;
    slot(host::kMaxSlots);
    e.message = lines.rest();
  } else if (kind == "hangup") {
    e.kind = EventKind::Hangup;
    slot(host::kMaxSlots);
  } else if (kind == "closed") {
    e.kind = EventKind::Closed;
    slot(host::kMaxSlots);
  } else if (kind == "logintimeup") {
    e.kind = EventKind::LoginTimeUp;
    slot(host::kMaxSlots);
  } else if (kind == "timer") {
    e.kind = EventKind::Timer;
    const std::string_view name = lines.word();
    if (name == timerName(host::TimerId::Turn)) {
      e.timer = host::TimerId::Turn;
    } else if (name == timerName(host::TimerId::Computer)) {
      e.timer = host::TimerId::Computer;
    } else if (name == timerName(host::TimerId::Idle)) {
      e.timer = host::TimerId::Idle;
    } else {
      lines.fail("unknown timer '" + escaped(name) + "'");
    }
  } else if (kind == "level") {
    e.kind = EventKind::Level;
    // For a level event the number is a seat, 1 to kSeatCount.
    slot(host::kSeatCount);
    e.level = readLevel(lines);
  } else if (kind == "idle") {
    e.kind = EventKind::Idle;
    e.idleSeconds = lines.integer(0, host::kMaxIdleTurnSeconds);
  } else {
    lines.fail("unknown event '" + escaped(kind) + "'");
  }
  lines.endOfLine();
  return e;
}

void readEnding(Lines& lines, Ending& ending) {
  // Reads the end line after its first word, end, which parseRecord has already taken.
  const std::string_view state = lines.word();
  if (state != "finished" && state != "unfinished")
    lines.fail("'finished' or 'unfinished' expected");
  ending.finished = state == "finished";
  lines.expect("winner");
  ending.winner = lines.integer(0, protocol::kTeamBWins);
  lines.expect("notices");
  ending.noticeCount = lines.integer(std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
  lines.expect("hash");
  const std::string_view hash = lines.word();
  // The hash must be exactly 16 hex digits, read as one unsigned 64-bit value.
  const auto value = hash.size() == 16 ? toInteger(hash, std::uint64_t{0},
                                                   std::numeric_limits<std::uint64_t>::max(), 16)
                                       : std::nullopt;
  if (!value) lines.fail("the hash is not 16 hex digits");
  ending.hash = *value;
  lines.endOfLine();
}

}  // namespace

// Writes the lines in the order parseRecord reads them, each ending in a newline, the last
// included, which next() needs.
std::string formatRecord(const GameRecord& record) {
  const Header& h = record.header;
  const host::HouseRules& r = h.rules;
  std::string out;
  const auto line = [&out](const std::string& text) {
    out += text;
    out += '\n';
  };
  const auto flag = [](bool on) { return on ? std::string(" 1") : std::string(" 0"); };
  line(std::string(kMagic) + " " + std::to_string(kFormatVersion));
  line("seed " + std::to_string(h.seed));
  line(h.dedicated ? "host dedicated" : "host window");
  line("dice " + std::to_string(h.dice[0]) + " " + std::to_string(h.dice[1]));
  line("rules penalty" + flag(r.doublesPenalty) + " passing" + flag(r.passing) + " blocking" +
       flag(r.blocking) + " pouncing" + flag(r.pouncing) + " team" + flag(r.teamGame) + " full" +
       flag(r.fullGame) + " limit " + std::to_string(r.blockLimit));
  for (int seat = 1; seat <= host::kSeatCount; ++seat) {
    line("level " + std::to_string(seat) + " " +
         std::string(levelName(h.levels[static_cast<std::size_t>(seat)])));
  }
  line("idle " + std::to_string(h.idleSeconds));
  for (std::size_t i = 0; i < h.startSlots.size(); ++i) {
    const SlotAtStart& slot = h.startSlots[i];
    std::string text =
        "slot " + std::to_string(i + 1) + " " + std::string(slotStateName(slot.state));
    // Only a player's slot carries a name, escaped like every wire text.
    if (slot.state == SlotState::Player) text += " " + escaped(slot.name);
    line(text);
  }
  line(record.keepsNotices ? "notices kept" : "notices hashed");
  for (const Event& event : record.events) {
    line(eventLine(event));
    // With hashed notices none are written, and a > line would be rejected on reading.
    if (!record.keepsNotices) continue;
    for (const std::string& notice : event.notices) line("> " + escaped(notice));
  }
  const Ending& e = record.ending;
  line(std::string("end ") + (e.finished ? "finished" : "unfinished") + " winner " +
       std::to_string(e.winner) + " notices " + std::to_string(e.noticeCount) + " hash " +
       hashText(e.hash));
  return out;
}

// Reads the header, then one line at a time: end stops, > adds a notice to the last event, and
// anything else must be an event beginning with @MS.
GameRecord parseRecord(std::string_view text) {
  GameRecord record;
  Lines lines(text);
  readHeader(lines, record);
  for (;;) {
    lines.next();
    const std::string_view first = lines.word();
    if (first == "end") {
      readEnding(lines, record.ending);
      break;
    }
    if (first == ">") {
      // A notice needs a record that keeps notices and an event before it to belong to.
      if (!record.keepsNotices || record.events.empty()) lines.fail("a notice without its event");
      record.events.back().notices.push_back(lines.rest());
      continue;
    }
    record.events.push_back(readEvent(lines, first));
  }
  if (!lines.atEnd()) {
    // The extra line is taken first so that the fault names it.
    lines.next();
    lines.fail("text after the end line");
  }
  return record;
}

}  // namespace record
