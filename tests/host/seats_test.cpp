// Admission, login, relay, leaving, Just Watch and declining a bot, through the host core.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/turn_order.h"
#include "host_fixture.h"
#include "net/protocol_notices.h"
#include "net/wire_codec.h"

namespace host::test {
namespace {

using Strings = std::vector<std::string>;

class Seats : public HostTest {};

TEST_F(Seats, LowestFreeSlotIsReusedAndTheOthersAreTold) {
  EXPECT_EQ(join("Ann"), 1);
  EXPECT_EQ(join("Bob"), 2);
  EXPECT_EQ(join("Cid"), 3);
  clearSent();
  host.tempsockDisconnect(2);
  EXPECT_EQ(outbox.closed, std::vector<int>{2});
  EXPECT_EQ(sentTo(1), Strings{"CMD_playerdisconnected+2+Bob"});
  EXPECT_EQ(sentTo(3), Strings{"CMD_playerdisconnected+2+Bob"});
  EXPECT_TRUE(sentTo(2).empty());
  EXPECT_EQ(host.slot(2).userName, "");
  // The socket's own close report after that changes nothing.
  host.tempsockInfo(2, "Socket Closed");
  EXPECT_EQ(sentTo(1).size(), 1u);

  EXPECT_EQ(host.Sock1Accept(), 2);
  EXPECT_EQ(sentTo(2), Strings{"CMD_sendlogininfo+2"});
  EXPECT_EQ(host.slotCount(), 3);
  EXPECT_EQ(host.Sock1Accept(), 4);
}

TEST_F(Seats, TenthConnectionIsToldFullAndClosedAlone) {
  for (int slot = 1; slot <= 9; ++slot) EXPECT_EQ(host.Sock1Accept(), slot);
  clearSent();
  EXPECT_EQ(host.Sock1Accept(), kRefusedSlot);
  ASSERT_EQ(outbox.sent.size(), 1u);
  EXPECT_EQ(outbox.sent[0].slot, 10);
  EXPECT_EQ(outbox.sent[0].message, "CMD_full+");
  EXPECT_EQ(outbox.closed, std::vector<int>{10});
  EXPECT_EQ(host.slotCount(), 9);
  for (int slot = 1; slot <= 9; ++slot) EXPECT_TRUE(host.slot(slot).connected);
}

TEST_F(Seats, LateJoinerIsBroughtUpToDateInOrder) {
  join("Ann");
  join("Bob");
  startGame("1+0+1+1+0+3+0+", 2);
  ASSERT_EQ(host.Sock1Accept(), 3);
  request(3, "CMD_logininfo+3+1.0.9+Cid+Dee");
  EXPECT_EQ(sentTo(3),
            (Strings{"CMD_sendlogininfo+3", "CMD_newplayerinfo+3+Cid+Dee",
                     "CMD_existingplayers+1+Ann", "CMD_existingplayers+2+Bob", "CMD_wrongversion+",
                     "CMD_locations+3+2+1+1+0+1+1+f+f+0+0+0+0+0+0+0+0+0+0+"
                     "0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+",
                     "CMD_morestats+0+"}));
  EXPECT_EQ(sentTo(1), (Strings{"CMD_newplayerinfo+3+Cid+Dee", "CMD_havewrongversion+Cid+Dee"}));
  EXPECT_EQ(sentTo(2), Strings{"CMD_newplayerinfo+3+Cid+Dee"});
  EXPECT_EQ(host.slot(3).userName, "Cid+Dee");
}

// The report has no field for a bot playing for a connected user: the newcomer alone is told
// of each such seat after the report, in the notice the others had when it happened.
TEST_F(Seats, LateJoinerHearsWhichSeatsTheirUsersLeftToTheBots) {
  join("Ann");
  join("Bob");
  join("Cid");
  startGame("0+0+0+0+0+0+0+", 2);
  request(3, "CMD_justwatch+3+1");
  request(1, "CMD_justwatch+1+1");
  request(2, "CMD_justwatch+2+1");
  request(2, "CMD_justwatch+2+2");  // Bob plays again
  clearSent();
  ASSERT_EQ(join("Dee"), 4);
  const Strings toDee = sentTo(4, {"CMD_locations", "CMD_morestats", "CMD_justwatching"});
  ASSERT_EQ(toDee.size(), 4u);
  EXPECT_TRUE(toDee[0].starts_with("CMD_locations+4+"));
  EXPECT_EQ(Strings(toDee.begin() + 1, toDee.end()),
            (Strings{"CMD_morestats+0+", "CMD_justwatching+1+1", "CMD_justwatching+3+1"}));
  for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(sentTo(slot, {"CMD_justwatching"}).empty());

  // A seat whose user has left is the bot's anyway, and nobody watches it.
  host.tempsockDisconnect(3);
  clearSent();
  ASSERT_EQ(join("Eve"), 3);
  EXPECT_EQ(sentTo(3, {"CMD_justwatching"}), Strings{"CMD_justwatching+1+1"});
}

TEST_F(Seats, ChatAndActionsAreRelayedWhole) {
  join("Ann");
  join("Bob");
  clearSent();
  request(2, "CMD_chat+2+a+b|clBlack");
  request(1, "CMD_action+1+says: hi|clRed");
  const Strings expected{"CMD_chat+Bob chats: a+b|clBlack", "CMD_action+Ann says: hi|clRed"};
  EXPECT_EQ(sentTo(1), expected);
  EXPECT_EQ(sentTo(2), expected);
}

TEST_F(Seats, RequestsAreBoundToTheirConnection) {
  join("Ann");
  join("Bob");
  ASSERT_EQ(host.Sock1Accept(), 3);  // connected, not logged in
  clearSent();
  request(2, "CMD_chat+1+I am Ann|clBlack");       // forged slot
  request(3, "CMD_chat+3+hello|clBlack");          // not logged in
  request(3, loginRequest("2", "Mallory"));        // logging in as somebody else
  request(2, "CMD_kickhim+2+1+");                  // only slot 1 removes
  request(2, "CMD_kickhim+1+3+");                  // nor by naming slot 1
  request(2, "CMD_startgame+Bob+0+0+0+0+0+0+0+");  // only slot 1 starts
  request(2, "CMD_justwatch+1+2");                 // another's seat, not from slot 1
  EXPECT_TRUE(outbox.sent.empty());
  EXPECT_TRUE(outbox.closed.empty());
  EXPECT_FALSE(game().running);
  EXPECT_EQ(host.slot(2).userName, "Bob");

  // Slot 3 never logged in: it is closed, and nobody hears of it, as nobody heard of its arrival.
  request(1, "CMD_kickhim+1+3+");
  EXPECT_EQ(outbox.closed, std::vector<int>{3});
  EXPECT_TRUE(sentTo(1).empty());
}

TEST_F(Seats, ASecondLoginChangesNothingAndSendsNothing) {
  join("Ann");
  join("Bob");
  clearSent();
  request(2, loginRequest("2", "Ann"));     // the hosting user's name
  request(2, "CMD_logininfo+2+1.0.9+Eve");  // would tell slot 1 of a version
  EXPECT_TRUE(outbox.sent.empty());
  EXPECT_TRUE(outbox.closed.empty());
  EXPECT_EQ(host.slot(2).userName, "Bob");
}

TEST_F(Seats, LoginTimeUpClosesOnlyAConnectionThatHasNotLoggedIn) {
  join("Ann");
  ASSERT_EQ(host.Sock1Accept(), 2);
  clearSent();
  host.loginTimeUp(1);
  EXPECT_TRUE(outbox.closed.empty());
  host.loginTimeUp(2);
  EXPECT_EQ(outbox.closed, std::vector<int>{2});
  // Nobody heard of its arrival, so nobody hears of its going.
  EXPECT_TRUE(outbox.sent.empty());
  EXPECT_TRUE(host.slot(1).connected);
  EXPECT_FALSE(host.slot(2).connected);
  host.loginTimeUp(2);  // already gone
  EXPECT_EQ(outbox.closed.size(), 1u);
  EXPECT_EQ(join("Bob"), 2);
}

TEST_F(Seats, ASeatTakenWithoutALoginStallsTheGameOnlyUntilItsTimeIsUp) {
  join("Ann");
  join("Bob");
  startGame("0+0+0+0+0+0+0+", 2);
  host.tempsockDisconnect(2);        // the bot is due to roll for seat 2...
  ASSERT_EQ(host.Sock1Accept(), 2);  // ...when a connection takes the seat and says nothing
  clearSent();
  EXPECT_FALSE(runUntil([&] { return !sentTo(1, {"CMD_hisdice"}).empty(); }));
  host.loginTimeUp(2);
  ASSERT_TRUE(runUntil([&] { return !sentTo(1, {"CMD_hisdice"}).empty(); }));
  EXPECT_EQ(sentTo(1, {"CMD_hisdice"})[0].rfind("CMD_hisdice+2+", 0), 0u);
}

TEST_F(Seats, ABadNumberDropsTheWholeRequestQuietly) {
  join("Ann");
  join("Bob");
  clearSent();
  request(1, "CMD_startgame+Ann+1+1+1+1+0+two+0+");
  request(1, "CMD_kickhim+1+x+");
  request(2, loginRequest("2x", "Eve"));
  request(1, "CMD_justwatch+1+");
  request(1, "CMD_");
  request(1, "");
  EXPECT_TRUE(outbox.sent.empty());
  EXPECT_TRUE(outbox.closed.empty());
  EXPECT_FALSE(game().running);
  EXPECT_EQ(host.slot(2).userName, "Bob");
}

TEST_F(Seats, JustWatchModes) {
  join("Ann");
  join("Bob");
  clearSent();
  request(2, "CMD_justwatch+2+1");  // no game: nothing
  EXPECT_TRUE(outbox.sent.empty());
  request(2, "CMD_justwatch+2+2");  // always announced
  EXPECT_EQ(sentTo(1), Strings{"CMD_justwatching+2+2"});

  startGame("0+0+0+0+0+0+0+", 2);
  request(2, "CMD_justwatch+2+1");
  EXPECT_EQ(sentTo(1), Strings{"CMD_justwatching+2+1"});
  EXPECT_TRUE(host.playedByBot(2));
  // The seat to move handed to the bot: it rolls one bot delay later.
  EXPECT_TRUE(clock.isRunning(TimerId::Computer));
  EXPECT_EQ(clock.interval(TimerId::Computer), kDefaultBotDelayMs);
  request(1, "CMD_justwatch+2+2");  // the hosting user may give it back
  EXPECT_FALSE(host.playedByBot(2));
  clock.advance(kDefaultBotDelayMs);
  EXPECT_EQ(game().phase, TurnPhase::Roll);  // the bot tick found a user and did nothing
  request(1, "CMD_justwatch+2+3");
  request(1, "CMD_justwatch+5+1");
  EXPECT_EQ(sentTo(1, {"CMD_justwatching"}).size(), 2u);
}

TEST_F(Seats, LeavingDuringOwnTurnHandsItToTheBotExceptForTheHostingSlot) {
  join("Ann");
  join("Bob");
  startGame("0+0+0+0+0+0+0+", 2);
  roll(2, 5, 3);  // a 5 to enter with: the bot has a move to make
  host.tempsockDisconnect(2);
  EXPECT_EQ(clock.interval(TimerId::Computer), kDefaultBotDelayMs);
  const auto left = clock.now();
  ASSERT_TRUE(runUntil([&] { return !sentTo(1, {"CMD_movehim"}).empty(); }));
  EXPECT_LE(clock.now() - left, kDefaultBotDelayMs);
  EXPECT_EQ(sentTo(1, {"CMD_movehim"})[0].rfind("CMD_movehim+2+", 0), 0u);

  // Slot 1 leaving on its own turn: the hosting window is gone with it, no bot.
  ASSERT_TRUE(runUntil([&] { return game().seatToMove == 1 && game().phase == TurnPhase::Roll; }));
  clock.stop(TimerId::Computer);
  host.tempsockDisconnect(1);
  EXPECT_FALSE(clock.isRunning(TimerId::Computer));
}

class DedicatedSeats : public HostTest {
 protected:
  DedicatedSeats() : HostTest(HostOptions{.dedicated = true}) {}
};

TEST_F(DedicatedSeats, FirstConnectionLeavingOnItsTurnIsPlayedOnByTheBot) {
  join("Ann");
  join("Bob");
  startGame("0+0+0+0+0+0+0+", 1);
  host.tempsockDisconnect(1);
  EXPECT_TRUE(clock.isRunning(TimerId::Computer));
  ASSERT_TRUE(runUntil([&] { return !sentTo(2, {"CMD_hisdice"}).empty(); }));
  EXPECT_EQ(sentTo(2, {"CMD_hisdice"})[0].rfind("CMD_hisdice+1+2+", 0), 0u);
}

TEST_F(Seats, DecliningTheBotRemovesEverySeatTheTableLeavesOut) {
  join("Ann");
  ASSERT_EQ(host.Sock1Accept(), 2);
  host.tempsockDisconnect(2);
  ASSERT_EQ(host.Sock1Accept(), 2);
  request(2, loginRequest("2", "Bob"));
  join("Cid");
  join("Dee");
  host.tempsockDisconnect(2);  // seat 2 is a bot seat
  startGame("0+0+0+1+0+0+0+", 1);
  EXPECT_EQ(game().turnTable, (std::array<int, 4>{1, 3, 2, 4}));
  // Everybody watches, so bots play until seats 3 and 4 both have a pawn out.
  for (int seat : {1, 3, 4}) request(seat, "CMD_justwatch+" + std::to_string(seat) + "+1");
  const auto out = [&](int seat) {
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      if (game().pawns.position(seat, pawn) != kStartArea) return true;
    }
    return false;
  };
  ASSERT_TRUE(runUntil([&] { return out(3) && out(4); }));
  host.tempsockDisconnect(3);
  host.tempsockDisconnect(4);
  clearSent();

  request(3, "CMD_bottakeover+1+3+");  // not from slot 1: no connection even
  request(1, "CMD_bottakeover+1+2+");  // seats 3 and 4 only
  EXPECT_TRUE(outbox.sent.empty());
  request(1, "CMD_bottakeover+1+3+");
  EXPECT_EQ(sentTo(1), (Strings{"CMD_removepegs+3+", "CMD_removepegs+4+"}));
  EXPECT_EQ(game().turnTable, (std::array<int, 4>{1, 2, 0, 0}));
  EXPECT_FALSE(out(3));
  EXPECT_FALSE(out(4));
  EXPECT_EQ(game().seats[3].progress, 0);
  EXPECT_EQ(game().seats[4].progress, 0);
}

// Seat 3 leaves on its own turn and the hosting user declines the bot before that turn is over.
struct DeclineMidTurnCase {
  const char* name;
  int die1, die2;  // what seat 3 rolled before leaving
};

class DeclineMidTurn : public Seats, public testing::WithParamInterface<DeclineMidTurnCase> {};

TEST_P(DeclineMidTurn, EndsTheTurnOfTheSeatTakenOutAndTheNextSeatPlays) {
  join("Ann");
  join("Bob");
  join("Cid");
  startGame("0+0+0+0+0+0+0+", 3);
  ASSERT_EQ(game().turnTable, (std::array<int, 4>{1, 3, 2, 0}));
  roll(3, GetParam().die1, GetParam().die2);
  host.tempsockDisconnect(3);
  clearSent();
  request(1, "CMD_bottakeover+1+3+");
  ASSERT_EQ(sentTo(1), Strings{"CMD_removepegs+3+"});
  ASSERT_EQ(game().turnTable, (std::array<int, 4>{1, 2, 0, 0}));
  clearSent();

  // Nothing more for seat 3: no bot move, no extra roll; seat 2 is next, as it was before.
  ASSERT_TRUE(runUntil([&] { return !sentTo(1, {"CMD_nextplayer"}).empty(); }));
  EXPECT_EQ(sentTo(1), Strings{"CMD_nextplayer+2+1+"});
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) EXPECT_EQ(game().pawns.position(3, pawn), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeclineMidTurn,
                         testing::Values(DeclineMidTurnCase{"BotAboutToEnter", 5, 3},
                                         DeclineMidTurnCase{"ExtraRollDue", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Seats, DecliningSeat4KeepsSeat3WhileItsUserStays) {
  join("Ann");
  join("Bob");
  join("Cid");
  join("Dee");
  startGame("0+0+0+0+0+0+0+", 1);
  host.tempsockDisconnect(4);
  clearSent();
  request(1, "CMD_bottakeover+1+4+");
  EXPECT_EQ(sentTo(1), Strings{"CMD_removepegs+4+"});
  EXPECT_EQ(game().turnTable, (std::array<int, 4>{1, 3, 2, 0}));
  // A seat that somebody has taken again is not cleared.
  ASSERT_EQ(join("Eve"), 4);
  clearSent();
  request(1, "CMD_bottakeover+1+4+");
  EXPECT_TRUE(sentTo(1).empty());
}

// The hosting user declines the bot of departed seats: whatever Full Game and the other seat's
// connection say, a declined seat takes no further turn and no pawn of it moves in this game.
struct DeclinedCase {
  const char* name;
  const char* flags;
  int seats;                  // users logged in, from seat 1
  std::vector<int> declined;  // departed, then declined, in order
};

class DeclinedSeat : public Seats, public testing::WithParamInterface<DeclinedCase> {
 protected:
  // Bots play every seat (the host may ask it for anybody), so the turns go round on their own.
  void allWatch() {
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      request(1, "CMD_justwatch+" + std::to_string(seat) + "+1");
    }
  }
  // Seats named by "CMD_nextplayer" in the next turns, and whether any declined seat moved.
  Strings nextTurns(int turns) {
    clearSent();
    EXPECT_TRUE(
        runUntil([&] { return sentTo(1, {"CMD_nextplayer"}).size() >= std::size_t(turns); }));
    return sentTo(1, {"CMD_nextplayer", "CMD_movehim"});
  }
};

TEST_P(DeclinedSeat, TakesNoFurtherTurnUntilTheNextGame) {
  const DeclinedCase& c = GetParam();
  const char* names[] = {"Ann", "Bob", "Cid", "Dee"};
  for (int seat = 1; seat <= c.seats; ++seat) join(names[seat - 1]);
  startGame(c.flags, 1);
  allWatch();
  for (int seat : c.declined) {
    host.tempsockDisconnect(seat);
    clearSent();
    request(1, "CMD_bottakeover+1+" + std::to_string(seat) + "+");
    EXPECT_EQ(sentTo(1, {"CMD_removepegs"}).front(),
              "CMD_removepegs+" + std::to_string(seat) + "+");
  }
  // A newcomer taking a declined seat's slot watches: the seat shows as not playing to it.
  const int newcomer = join("Eve");
  ASSERT_EQ(newcomer, *std::min_element(c.declined.begin(), c.declined.end()));
  const protocol::Locations locations =
      protocol::readLocations(wire::splitCommand(sentTo(newcomer, {"CMD_locations"}).at(0)).rest);
  for (int seat : c.declined)
    EXPECT_FALSE(seat == 3 ? locations.seat3InPlay : locations.seat4InPlay);

  for (const std::string& message : nextTurns(10)) {
    for (int seat : c.declined) {
      EXPECT_FALSE(message.starts_with("CMD_nextplayer+" + std::to_string(seat) + "+")) << message;
      EXPECT_FALSE(message.starts_with("CMD_movehim+" + std::to_string(seat) + "+")) << message;
    }
  }

  // The next game brings the seats back.
  startGame(c.flags, 1);
  allWatch();
  for (int seat : c.declined) {
    EXPECT_TRUE(seatPlays(game(), seat)) << seat;
    const std::string turn = "CMD_nextplayer+" + std::to_string(seat) + "+1+";
    EXPECT_TRUE(runUntil([&] {
      const Strings turns = sentTo(1, {"CMD_nextplayer"});
      return std::find(turns.begin(), turns.end(), turn) != turns.end();
    })) << seat;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeclinedSeat,
    testing::Values(DeclinedCase{"FullGame", "0+0+0+1+0+0+1+", 3, {3}},
                    DeclinedCase{"Seat4StillConnected", "0+0+0+1+0+0+0+", 4, {3}},
                    DeclinedCase{"BothInAFullGame", "0+0+0+1+0+0+1+", 4, {4, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace host::test
