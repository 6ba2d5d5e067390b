// Games recorded around the host core and played back through a fresh one.
#include "host/record/game_record.h"
#include "host/record/record_replay.h"
#include "record_test_table.h"

#include <gtest/gtest.h>

#include <string>

namespace record::test {

namespace {

// Parses, then replays; parseRecord throws RecordError on text it cannot read, so only texts that
// parse are fed through here.
ReplayResult replayText(const std::string& text) { return replay(parseRecord(text)); }

// The text with the first `from` replaced by `to`.
std::string changed(std::string text, const std::string& from, const std::string& to) {
  // A missing `from` fails the test here yet hands the text back unchanged, and the failure
  // message names the pattern.
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// A game where people come and go: two users hand their seats to the bots, a connection that
// never logs in is timed out, a user chats, leaves and a newcomer takes the seat and sits idle
// while the bot plays her turns, and the host's bot level and idle time change on the way.
class EventfulGame : public RecordTable, public ::testing::WithParamInterface<bool> {
 protected:
  // Recording starts before anyone connects, so the slots as they stand when the game begins, slot
  // 3 still waiting for its login, are expected in the header, and each later change lands while
  // the game runs.
  void play() {
    record(GetParam());
    ASSERT_EQ(connect("Ann"), 1);
    ASSERT_EQ(connect("Bob Zoe\xeb+1"), 2);  // bytes outside ASCII and a "+" in a name
    ASSERT_EQ(connect(), 3);
    startGame();
    request(1, "CMD_justwatch+1+1");
    request(1, "CMD_justwatch+2+1");
    // Slot 3 never logged in; its timeout is expected in the record as ' logintimeup 3'.
    recorder.loginTimeUp(3);
    ASSERT_TRUE(fire(40));
    request(2, "CMD_chat+2+hello there");
    // The host reads bot levels through a lambda over this array, so the change takes effect
    // mid-game and is expected as ' level 3 strong'.
    levels[3] = host::BotLevel::Strong;
    ASSERT_TRUE(fire(40));
    // Bob hangs up and slot 2 is freed, so Eve is expected to get it.
    recorder.tempsockDisconnect(2);
    idleSeconds = 30;
    ASSERT_EQ(connect("Eve"), 2);
    // playToTheEnd gives false when the clock runs dry or when 100000 timers pass with the game
    // still running.
    ASSERT_TRUE(playToTheEnd());
  }
};

TEST_P(EventfulGame, ReplaysToTheSameWinnerAndNotices) {
  play();
  ASSERT_EQ(records.size(), 1u);
  const std::string& text = records[0];
  // Fragments with a leading space are event lines following their '@' time; the others are header
  // or end lines.
  for (const char* line :
       {"slot 2 player Bob Zoe\\xeb+1\n", "slot 3 waiting\n", " logintimeup 3\n",
        " level 3 strong\n", " hangup 2\n", " connect 2\n", " request 2 CMD_chat+2+hello there\n",
        " idle 30\n", " timer idle\n", "end finished winner "}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  const ReplayResult result = replayText(text);
  EXPECT_TRUE(result.matched) << result.report;
  // The replayed winner must match the end line's, and a finished game should have a nonzero one;
  // unfinished records write 0.
  EXPECT_EQ(result.winner, parseRecord(text).ending.winner);
  EXPECT_NE(result.winner, 0);
  // rfind at position 0 only matches at the start, so this is a prefix test.
  EXPECT_EQ(result.report.rfind("replay matched: winner ", 0), 0u) << result.report;
}

TEST_P(EventfulGame, AChangedRecordDiverges) {
  play();
  ASSERT_EQ(records.size(), 1u);
  const std::string& text = records[0];
  // With notices kept the report quotes the differing notice; with them hashed, the expected text
  // only mentions the hash.
  const bool kept = GetParam();
  // One case alters a chat so its notice replays differently; the other adds a level event after
  // the game's last, which both modes report the same way.
  const struct {
    std::string from, to, kept, hashed;  // what the report says with and without notices
  } cases[] = {
      {"hello there", "hullo there",
       "notice 1 of the event differs: recorded '1 CMD_chat+Bob Zoe?+1 chats: hello there', "
       "replayed '1 CMD_chat+Bob Zoe?+1 chats: hullo there'",
       " notices with hash "},
      {"\nend finished winner ", "\n@1 level 1 normal\nend finished winner ",
       "the game had already ended", "the game had already ended"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    const ReplayResult result = replayText(changed(text, c.from, c.to));
    EXPECT_FALSE(result.matched);
    EXPECT_NE(result.report.find(kept ? c.kept : c.hashed), std::string::npos) << result.report;
  }
  // Other dice from the start: the game goes another way at once, or ends with another winner.
  const std::string seed = "seed " + std::to_string(parseRecord(text).header.seed);
  const ReplayResult reseeded = replayText(changed(text, seed + "\n", seed + "1\n"));
  EXPECT_FALSE(reseeded.matched);
  EXPECT_EQ(reseeded.report.rfind("replay diverged: ", 0), 0u) << reseeded.report;
  if (kept) {
    EXPECT_NE(reseeded.report.find("differs: recorded"), std::string::npos) << reseeded.report;
  }
}

// Each test runs once with false and once with true, which play() passes to record() as
// keepNotices.
INSTANTIATE_TEST_SUITE_P(NoticesKeptOrHashed, EventfulGame, ::testing::Bool());

// The restart ends the first game unfinished and starts a second, stop() ends that one, and the
// timers fired afterwards add nothing, so exactly two records exist.
TEST_F(RecordTable, ARestartOrTheRecordingsEndWritesTheGameUnfinished) {
  record(true);
  connect("Ann");
  startGame();
  request(1, "CMD_justwatch+1+1");
  ASSERT_TRUE(fire(30));
  request(1, "CMD_startgame+Ann+0+1+0+0+0+0+1+");  // a restart with other rules
  request(1, "CMD_justwatch+1+1");
  ASSERT_TRUE(fire(30));
  recorder.stop();
  ASSERT_TRUE(fire(30));  // nothing is recorded any more

  ASSERT_EQ(records.size(), 2u);
  for (const std::string& text : records) {
    EXPECT_NE(text.find("\nend unfinished winner 0 "), std::string::npos);
    const ReplayResult result = replayText(text);
    EXPECT_TRUE(result.matched) << result.report;
    EXPECT_EQ(result.report.rfind("replay matched an unfinished game", 0), 0u) << result.report;
  }
  EXPECT_NE(records[1].find("\nrules penalty 0 passing 1 "), std::string::npos);
}

// Chat while no game runs belongs to no record, and the record without it must still replay.
TEST_F(RecordTable, ChatBetweenGamesIsNotRecorded) {
  record(false);
  connect("Ann");
  request(1, "CMD_chat+1+before");
  startGame();
  request(1, "CMD_justwatch+1+1");
  ASSERT_TRUE(playToTheEnd());
  request(1, "CMD_chat+1+after");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].find("before"), std::string::npos);
  EXPECT_EQ(records[0].find("after"), std::string::npos);
  EXPECT_TRUE(replayText(records[0]).matched);
}

TEST(RecordText, DamagedOrForeignTextsAreClearErrors) {
  const std::string good =
      "rellodan-record 1\nseed 5\nhost dedicated\ndice 0 0\n"
      "rules penalty 1 passing 0 blocking 1 pouncing 1 team 0 full 1 limit 0\n"
      "level 1 normal\nlevel 2 normal\nlevel 3 normal\nlevel 4 normal\nidle 0\nslot 1 player Ann\n"
      "notices kept\n@0 request 1 CMD_startgame+Ann+1+0+1+1+0+0+1+\n"
      "end unfinished winner 0 notices 0 hash 0000000000000000\n";
  ASSERT_NO_THROW(parseRecord(good));
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "line 1: the record ends before its end line"},
      {"PK\x03\x04\n", "line 1: not a game record"},
      {changed(good, "record 1", "record 2"), "line 1: a record format this program does not know"},
      {good.substr(0, good.find("end ")), "line 14: the record ends before its end line"},
      {changed(good, "seed 5", "seed -5"), "line 2: '-5' is not a number from 0 to 4294967295"},
      {changed(good, "dice 0 0", "dice 0 7"), "line 4: '7' is not a number from 0 to 6"},
      {changed(good, "level 2 normal", "level 2 expert"), "line 7: unknown bot level 'expert'"},
      {changed(good, "level 2", "level 3"), "line 7: the levels go by seat, 1 to 4"},
      {changed(good, "idle 0", "idle 3601"), "line 10: '3601' is not a number from 0 to 3600"},
      {changed(good, "slot 1", "slot 2"), "line 11: the slots go 1, 2, 3..."},
      {changed(good, "player Ann", "player A\\xZZ"), "line 11: a bad \\x escape"},
      {changed(good, "player Ann", "player A\\x-1"), "line 11: a bad \\x escape"},
      {changed(good, "player Ann", "player A\\x4"), "line 11: a bad \\x escape"},
      {changed(good, "player Ann", "player A\xff"), "line 11: a byte that a record never holds"},
      {changed(good, "request 1", "request 10"), "line 13: '10' is not a number from 1 to 9"},
      {changed(good, "@0 request", "@x request"), "line 13: an event begins with @ and its time"},
      {changed(good, "@0 request 1 CMD", "@0 teleport 1 CMD"), "line 13: unknown event 'teleport'"},
      {changed(good, "end ", "@3 timer nap\nend "), "line 14: unknown timer 'nap'"},
      {changed(good, "notices kept\n", "notices hashed\n") + "> all x\n",
       "line 15: text after the end line"},
      {changed(good, "end ", "> all CMD_x\n> 1 CMD_y\nend "), nullptr},  // kept notices
      {changed(changed(good, "notices kept", "notices hashed"), "end ", "> all x\nend "),
       "line 14: a notice without its event"},
      {good + "more\n", "line 15: text after the end line"},
      {changed(good, "hash 0000000000000000", "hash 00000000000000000000"),
       "line 14: the hash is not 16 hex digits"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A null error marks a text that must parse: here, kept notices written as '>' lines.
    if (!c.error) {
      EXPECT_NO_THROW(parseRecord(c.text));
      continue;
    }
    // Only RecordError is caught, so any other exception fails the test; the expected message need
    // only begin the real one.
    try {
      parseRecord(c.text);
      ADD_FAILURE() << "read without complaint";
    } catch (const RecordError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
    }
  }
}

// Texts that parse but cannot replay; each report is compared whole.
TEST(RecordText, ARecordThatIsNoGameDoesNotReplay) {
  const std::string head =
      "rellodan-record 1\nseed 5\nhost window\ndice 0 0\n"
      "rules penalty 1 passing 0 blocking 1 pouncing 1 team 0 full 1 limit 0\n"
      "level 1 normal\nlevel 2 normal\nlevel 3 normal\nlevel 4 normal\nidle 0\nslot 1 player Ann\n"
      "notices hashed\n";
  const std::string end = "end unfinished winner 0 notices 0 hash 0000000000000000\n";
  // With only Ann's slot 1 taken, a new connection in the replay gets slot 2, so 'connect 3'
  // cannot match; the recorded turn timer at time 5 was not running in the replay.
  const struct {
    std::string events;
    const char* report;
  } cases[] = {
      {"", "replay diverged: the record holds no events"},
      {"@0 request 1 CMD_chat+1+hi\n",
       "replay diverged: line 13: the record does not begin a game"},
      {"@0 request 1 CMD_startgame+Ann+1+0+1+1+0+0+0+\n",
       "replay diverged: line 13: the game began with other rules than the header's"},
      {"@0 request 1 CMD_startgame+Ann+1+0+1+1+0+0+1+\n@5 timer turn\n",
       "replay diverged: line 14: the timer was not running"},
      {"@0 request 1 CMD_startgame+Ann+1+0+1+1+0+0+1+\n@5 connect 3\n",
       "replay diverged: line 14: the connection got slot 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.events);
    const ReplayResult result = replayText(head + c.events + end);
    EXPECT_FALSE(result.matched);
    EXPECT_EQ(result.report, c.report);
  }
}

}  // namespace

}  // namespace record::test
