#pragma once
// The game host's rules core: connection slots, admission and relay, the game's turns, dice and
// moves, and the bots. It is fed one request at a time with the slot it arrived on, and answers
// only through an Outbox and a Scheduler, so it runs alike behind sockets, in tests and in the
// simulator.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "host/bot_level.h"
#include "host/bot_speed.h"
#include "host/game_events.h"
#include "host/game_state.h"
#include "host/host_ports.h"
#include "host/random_generator.h"

namespace host {

inline constexpr int kMaxSlots = 9;  // 1-4 the seats, 5-9 spies
inline constexpr int kRefusedSlot = 10;
inline constexpr int kFirstBotMoveMs = 250;
inline constexpr int kTurnDelayMs = 1000;
// The adapter's report for a connection that has closed (see tempsockInfo).
inline constexpr std::string_view kSocketClosed = "Socket Closed";

struct SlotRecord {
  std::string userName;
  bool connected = false;
  bool loggedIn = false;
  bool botPlays = false;  // seats only: the user chose Just Watch
};

struct HostOptions {
  // A dedicated host has no hosting window: slot 1 is just the first connection, and when it
  // leaves during its own turn the bot plays on for it as for any seat.
  bool dedicated = false;
  // The bot delay in ms, read each time the bot timer is armed.
  std::function<int()> botDelay = [] { return kDefaultBotDelayMs; };
  // The level of the bot playing a seat (1-4), read each time that bot acts.
  std::function<BotLevel(int seat)> botLevel = [](int) { return BotLevel::Normal; };
  // Seconds a seated user may let pass without a roll, move or pass in their turn before the bot
  // plays the rest of it for them; 0 = never. Read as each wait begins.
  std::function<int()> idleTurnSeconds = [] { return 0; };
};

class GameHost {
 public:
  GameHost(Outbox& outbox, Scheduler& scheduler, RandomGenerator& random, HostOptions options = {});

  // A connection is waiting: returns its slot 1-9, or 10 when all nine are taken (the
  // connection has then been told and closed).
  int Sock1Accept();
  // One receive-queue entry, with the slot of the connection it came on.
  void socktimerTimer(int slot, std::string_view entry);
  // The remote end of the slot's connection hung up.
  void tempsockDisconnect(int slot);
  // The slot's connection reports; "Socket Closed" cleans the slot up.
  void tempsockInfo(int slot, std::string_view text);
  // The slot's connection has had its time to log in: if it still has not, it is closed, so that
  // it holds no seat and stalls no game.
  void loginTimeUp(int slot);
  void timer1Timer();
  void computertimerTimer();
  // The user to move has let the idle time pass: the bot plays the rest of the turn.
  void idleTimer();
  // The handler of the timer that has fired, one of the three above.
  void timerFired(TimerId timer);

  // Starts (or restarts) a game: what a start request from slot 1 does. The simulator starts
  // its games here, with nobody connected.
  void startgame(std::string_view starter, const HouseRules& requested);

  void setBotDelay(std::function<int()> provider) { options_.botDelay = std::move(provider); }
  void setBotLevel(std::function<BotLevel(int seat)> provider) {
    options_.botLevel = std::move(provider);
  }
  BotLevel botLevel(int seat) const { return options_.botLevel(seat); }
  void setIdleTurn(std::function<int()> seconds) { options_.idleTurnSeconds = std::move(seconds); }
  int idleTurnSeconds() const { return options_.idleTurnSeconds(); }
  // Receives a copy of every notice sent to all connections (the copy a spy gets), whether
  // anybody is connected or not.
  void setMonitor(std::function<void(std::string_view)> monitor) { monitor_ = std::move(monitor); }
  // Is told what happens in the game as it happens; nullptr: nobody.
  void setEvents(GameEvents* events) { events_ = events ? events : &noEvents_; }

  // The dice keep their faces from one game to the next, and a newcomer is shown them: a replayed
  // game begins with the faces that its recorded one began with.
  void setDiceFaces(int die1, int die2) {
    game_.values.die1 = die1;
    game_.values.die2 = die2;
  }

  const GameState& game() const { return game_; }
  const SlotRecord& slot(int slot) const { return slots_[slot]; }
  int slotCount() const { return slotCount_; }
  // Nobody is in the seat, or its user chose Just Watch.
  bool playedByBot(int seat) const { return !slots_[seat].connected || slots_[seat].botPlays; }
  // The bot plays the seat's turn: nobody is in it, its user watches, or its user let this turn
  // go idle.
  bool botActsFor(int seat) const { return playedByBot(seat) || idleSeat_ == seat; }

 private:
  using Handler = void (GameHost::*)(int sender, std::string_view rest);
  struct Route {
    std::string_view command;
    Handler handler;
  };
  static const std::array<Route, 10> kRoutes;

  // Requests (each binds its slot or seat field to the connection it came on).
  void receivedlogininfo(int sender, std::string_view rest);
  void kickhim(int sender, std::string_view rest);
  void chat(int sender, std::string_view rest);
  void action(int sender, std::string_view rest);
  void startgameRequest(int sender, std::string_view rest);
  void justwatch(int sender, std::string_view rest);
  void playerrollRequest(int sender, std::string_view rest);
  void moveitRequest(int sender, std::string_view rest);
  void playerpass(int sender, std::string_view rest);
  void bottakeover(int sender, std::string_view rest);

  // Seats.
  void relay(int sender, std::string_view rest, std::string_view command, std::string_view between);
  void disconnectsock(int slot);
  void cleanUp(int slot);
  void removepegs(int seat);
  void sendLocations(int slot);

  // Turns.
  void findplayer();
  void startBlockLimitTurn(int seat);
  bool checkforwin(int seat);
  void endTurn();
  void endTurnOfRemovedSeat();
  void passTurn(int seat);

  // Dice and moves.
  void playerroll(int seat);
  void moveit(int seat, int option, int pawn);
  void refuse(int seat, protocol::Refusal refusal);

  // Bots.
  void computerplay(int seat);
  void computermove(int seat);
  void armBotTimer(int intervalMs);
  // (Re)starts the wait for the user to move, when one is to move and idle turns are on.
  void watchIdleUser();
  // A roll, move or pass request from the seat to move: the user is there, the wait starts anew.
  // False when the bot has taken this turn over, which the request must leave alone.
  bool userActs(int seat);
  int botDelay() const { return options_.botDelay(); }

  // Sending.
  bool isUp(int slot) const { return slot >= 1 && slot <= kMaxSlots && slots_[slot].connected; }
  void sendToAll(const std::string& message);
  // Sends the notice that `format` makes to all, formatting it only when somebody will read it:
  // a connection or the monitor.
  template <typename Format>
  void announce(const Format& format) {
    if (hasAudience()) sendToAll(format());
  }
  bool hasAudience() const;
  void sendTo(int slot, const std::string& message) { outbox_.send(slot, message); }

  Outbox& outbox_;
  Scheduler& scheduler_;
  RandomGenerator& random_;
  HostOptions options_;
  std::function<void(std::string_view)> monitor_;
  GameEvents noEvents_;
  GameEvents* events_ = &noEvents_;

  std::array<SlotRecord, kRefusedSlot + 1> slots_{};
  int slotCount_ = 0;
  GameState game_;
  int idleSeat_ = 0;  // the seat whose idle turn the bot is playing; 0 = none
};

}  // namespace host
