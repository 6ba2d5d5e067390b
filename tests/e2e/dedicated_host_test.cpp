// A whole game on the dedicated host, played over raw TCP: every notice in its order, to the
// winner.
#include "dedicated_host.h"
#include "host/board.h"
#include "net/line_socket.h"
#include "net/protocol.h"
#include "net/protocol_notices.h"
#include "net/wire_codec.h"
#include "raw_player.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks the order of the notices of one game as a connection sees them, and follows the pawns.
class GameOrder {
 public:
  // Splits each notice into its command and a field reader, checks that the command may follow the
  // current state and the mover, then moves the state on. A failed check is recorded with
  // ADD_FAILURE and the tracking carries on, so one bad notice does not hide later ones.
  void see(const std::string& notice) {
    const wire::Split split = wire::splitCommand(notice);
    const std::string command(split.command);
    wire::FieldReader fields(split.rest);
    if (command == "CMD_startgame") {
      expect(state_ == State::Idle, notice);
      state_ = State::Started;
    } else if (command == "CMD_nextplayer") {
      const int seat = fields.number();
      // After Roll Again the same seat must be named; the field after the seat must be 1.
      if (state_ == State::RollAgain) expect(seat == mover_, notice);
      expect(state_ != State::Idle && state_ != State::MustRoll && state_ != State::Won, notice);
      expect(fields.number() == 1, notice);
      mover_ = seat;
      state_ = State::MustRoll;
      ++turns_;
    } else if (command == "CMD_hisdice") {
      expectMover(fields.number(), State::MustRoll, notice);
      state_ = State::Rolled;
    } else if (command == "CMD_gotpenalty") {
      expectMover(fields.number(), State::MustRoll, notice);
      const int pawn = fields.number();
      // A pawn number of 0 leaves the board as it was; any other pawn goes back to 0.
      if (pawn > 0) pawns_[mover_][pawn] = 0;
      state_ = State::TurnOver;
    } else if (command == "CMD_nomoves") {
      expectMover(fields.number(), State::Rolled, notice);
      state_ = State::TurnOver;
    } else if (command == "CMD_movehim") {
      const int seat = fields.number();
      expect(seat == mover_ && (state_ == State::Rolled || state_ == State::Moving), notice);
      // The option field is read only to keep the reader on the pawn and square that follow.
      fields.number();  // option
      const int pawn = fields.number();
      pawns_[seat][pawn] = fields.number();
      state_ = State::Moving;
      ++moves_;
    } else if (command == "CMD_sendback") {
      // A send-back is accepted only right after a move by the current mover; its next two fields
      // are the seat and pawn that go back to 0.
      expect(lastCommand_ == "CMD_movehim" && fields.number() == mover_, notice);
      const int seat = fields.number();
      pawns_[seat][fields.number()] = 0;
      ++captures_;
    } else if (command == "CMD_passing") {
      expectMover(fields.number(), State::Rolled, notice);
      state_ = State::TurnOver;
    } else if (command == "CMD_rollagain") {
      // Doubles give another roll however the turn ended: moves, no move, or a pass.
      expect(fields.number() == mover_ &&
                 (state_ == State::Moving || state_ == State::Rolled || state_ == State::TurnOver),
             notice);
      // The next nextplayer must then name the same seat again.
      state_ = State::RollAgain;
    } else if (command == "CMD_gotpenalty1") {
      // This penalty may come in any state but Idle or MustRoll, and it names its own seat rather
      // than the mover.
      expect(state_ != State::MustRoll && state_ != State::Idle, notice);
      const int seat = fields.number();
      pawns_[seat][fields.number()] = 0;
    } else if (command == "CMD_winner") {
      // A winner may only follow a move.
      expect(state_ == State::Moving, notice);
      winner_ = fields.number();
      state_ = State::Won;
    } else if (state_ == State::Won && command != "CMD_chat") {
      ADD_FAILURE() << "after the winner: " << notice;
    }
    // Kept for every command, known or not: the send-back check and the failure text both read it.
    lastCommand_ = command;
  }

  int winner() const { return winner_; }
  int turns() const { return turns_; }
  int moves() const { return moves_; }
  // Every one of pawns 1 to 4 of the seat must stand on host::goalSquare for that seat.
  bool allHome(int seat) const {
    for (int pawn = 1; pawn <= 4; ++pawn) {
      if (pawns_[seat][pawn] != host::goalSquare(seat)) return false;
    }
    return true;
  }

 private:
  enum class State { Idle, Started, MustRoll, Rolled, Moving, TurnOver, RollAgain, Won };

  void expect(bool ok, const std::string& notice) {
    if (!ok) ADD_FAILURE() << "out of order: " << notice << " after " << lastCommand_;
  }
  void expectMover(int seat, State needed, const std::string& notice) {
    expect(seat == mover_ && state_ == needed, notice);
  }

  State state_ = State::Idle;
  int mover_ = 0;
  int winner_ = 0;
  int turns_ = 0;
  int moves_ = 0;
  int captures_ = 0;
  std::string lastCommand_;
  // Indexed by seat 1 to 4 and pawn 1 to 4; row and column 0 stay unused. Every pawn starts at 0.
  std::array<std::array<int, 5>, 5> pawns_{};
};

// Plays one game with the seed: logs in, starts with Pouncing and Full Game, hands its own seat to
// the bot and watches. Returns every notice it received.
std::vector<std::string> playSeededGame(GameOrder& order) {
  // The same seed on every call, so two games played one after the other can be compared notice
  // for notice.
  DedicatedHost host({"--seed", "7", "--bot-speed", "100", "--time-scale", "0.02"});
  net::LineSocket client;
  std::vector<std::string> notices;
  // Each notice is checked by the order tracker as it arrives, so the tracker's winner is set as
  // soon as the winner notice comes in.
  QObject::connect(&client, &net::LineSocket::messageRead, [&](const QByteArray& message) {
    notices.push_back(message.toStdString());
    order.see(notices.back());
  });
  client.setHostName(QStringLiteral("127.0.0.1"));
  client.setPort(host.port());
  client.open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !notices.empty(); }, 10000));
  // Without the first notice nothing more can be checked, and notices.back() below would read an
  // empty vector.
  if (notices.empty()) return notices;
  EXPECT_EQ(notices.front(), "CMD_sendlogininfo+1");
  client.send("CMD_logininfo+1+" + std::string(protocol::kVersionText) + "+Watcher");
  // Pouncing and Full Game are set in the start, and Just Watch on seat 1 leaves every turn to
  // bots.
  client.send("CMD_startgame+Watcher+0+0+0+1+0+0+1+");
  client.send("CMD_justwatch+1+1");
  EXPECT_TRUE(QTest::qWaitFor([&] { return order.winner() != 0; }, 120000));
  // A chat answered after the winner: whatever the host sent before it has arrived by then.
  client.send("CMD_chat+1+gg|clBlack");
  // The chat's echo is the last notice, so everything the host sent before it has been seen and
  // compared.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return notices.back() == "CMD_chat+Watcher chats: gg|clBlack"; }, 10000));

  // The host logged the connection, the login, the start and the winner.
  host.process().kill();
  // The log is read only after the process has finished, so no output can still be on its way.
  host.process().waitForFinished(5000);
  const QString log = QString::fromUtf8(host.process().readAllStandardOutput());
  EXPECT_TRUE(log.contains(QStringLiteral("connection: slot 1 from 127.0.0.1")))
      << log.toStdString();
  EXPECT_TRUE(log.contains(QStringLiteral("login: slot 1 Watcher")));
  EXPECT_TRUE(log.contains(QStringLiteral("game started by Watcher")));
  EXPECT_TRUE(log.contains(QStringLiteral("winner: %1").arg(order.winner())));
  return notices;
}

// The first game must end with a seat from 1 to 4 whose pawns all stand on its goal, after more
// than 40 moves; a second game with the same seed must give exactly the same notices.
TEST(DedicatedHost, SeededGameFollowsTheMessageOrdersToTheWinnerAndReplaysExactly) {
  GameOrder first;
  const std::vector<std::string> firstGame = playSeededGame(first);
  ASSERT_GE(first.winner(), 1);
  ASSERT_LE(first.winner(), 4);
  EXPECT_TRUE(first.allHome(first.winner()));
  EXPECT_GT(first.moves(), 40);

  GameOrder second;
  const std::vector<std::string> secondGame = playSeededGame(second);
  EXPECT_EQ(secondGame, firstGame);
}

// A Full Game whose seat 3 leaves and whose bot the host declines: seat 3 is out for good, and a
// newcomer in its slot is told so.
TEST(DedicatedHost, ADeclinedSeatTakesNoFurtherTurn) {
  DedicatedHost host({"--seed", "3", "--bot-speed", "100", "--time-scale", "0.02"});
  RawPlayer ann(host.port(), "Ann");
  RawPlayer bob(host.port(), "Bob");
  auto cid = std::make_unique<RawPlayer>(host.port(), "Cid");
  // The third connection in is given slot 3, the slot that later leaves.
  ASSERT_EQ(cid->slot, 3);
  ann.send("CMD_startgame+Ann+0+0+0+1+0+0+1+");
  ann.send("CMD_justwatch+1+1");
  // Just Watch counts only in a running game, and the others' requests may overtake Ann's start.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !bob.sent("CMD_startgame").empty() && !cid->sent("CMD_startgame").empty(); },
      10000));
  bob.send("CMD_justwatch+2+1");
  cid->send("CMD_justwatch+3+1");
  // Three turns have begun before Cid leaves, so the game is surely under way.
  ASSERT_TRUE(QTest::qWaitFor([&] { return ann.sent("CMD_nextplayer").size() >= 3; }, 20000));
  cid->leave();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.sent("CMD_playerdisconnected").empty(); }, 10000));
  // The host answers by removing the pegs of seat 3, as the check on removepegs below expects.
  ann.send("CMD_bottakeover+1+3+");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ann.sent("CMD_removepegs").empty(); }, 10000));
  // Only notices from here on are searched for turns of seat 3.
  const std::size_t declinedAt = ann.notices.size();
  ASSERT_EQ(ann.sent("CMD_removepegs"), std::vector<std::string>{"CMD_removepegs+3+"});

  RawPlayer dee(host.port(), "Dee");
  ASSERT_EQ(dee.slot, 3);
  // A newcomer in slot 3 gets the locations, and they show seat 3 out of play.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dee.sent("CMD_locations").empty(); }, 10000));
  EXPECT_FALSE(protocol::readLocations(wire::splitCommand(dee.sent("CMD_locations").front()).rest)
                   .seat3InPlay);

  const auto turnsAfter = [&] {
    return std::count_if(ann.notices.begin() + std::ptrdiff_t(declinedAt), ann.notices.end(),
                         [](const std::string& n) { return n.starts_with("CMD_nextplayer+"); });
  };
  // Ten more turns give the other seats ample time; none of them may name seat 3 as player or
  // mover.
  ASSERT_TRUE(QTest::qWaitFor([&] { return turnsAfter() >= 10; }, 60000));
  for (auto notice = ann.notices.begin() + std::ptrdiff_t(declinedAt); notice != ann.notices.end();
       ++notice) {
    EXPECT_FALSE(notice->starts_with("CMD_nextplayer+3+")) << *notice;
    EXPECT_FALSE(notice->starts_with("CMD_movehim+3+")) << *notice;
  }
}

TEST(DedicatedHost, StopsCleanlyOnSigterm) {
  DedicatedHost host({});
  // terminate sends SIGTERM; the host must exit normally with code 0 and print a line with
  // "stopping".
  host.process().terminate();
  ASSERT_TRUE(host.process().waitForFinished(10000));
  EXPECT_EQ(host.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(host.process().exitCode(), 0);
  EXPECT_TRUE(host.process().readAllStandardOutput().contains("stopping"));
}

}  // namespace
