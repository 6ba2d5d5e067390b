// The board's plain side: the mirror of the game, what the board shows, and every game notice
// of the host turned into changes of both, with the texts, sounds, chat lines and tally entries
// that go with them. No widgets: BoardWidget draws the view, tests read it directly.
#pragma once

#include "window/board_view.h"
#include "window/game_state.h"

#include <QString>

#include <functional>
#include <string_view>

class SoundPlayer;
class TallyHook;

namespace protocol {
class NoticeFields;
struct Bonuses;
struct RuleFlags;
}  // namespace protocol

namespace play {

class GameBoard {
 public:
  // The tables are built, the board is cleared and no seat is to move.
  GameBoard();

  // What the board needs from the window around it; each may be left unset.
  void setSoundPlayer(SoundPlayer* sounds) { sounds_ = sounds; }
  void setTallyHook(TallyHook* tally) { tally_ = tally; }
  // Adds a chat line in the system message colour.
  void setChatLine(std::function<void(const QString&)> addLine) { chatLine_ = std::move(addLine); }
  // A random integer 0 to n - 1, for the dice places after a roll.
  void setRandom(std::function<int(int)> bounded) { random_ = std::move(bounded); }
  // Called once after every change of the view (a notice, an operation below).
  void setOnChange(std::function<void()> changed) { onChange_ = std::move(changed); }

  void setOwnSlot(int slot) { state_.ownSlot = slot; }
  // The hosting copy shows the start button between games.
  void setHosting(bool hosting);

  GameState& state() { return state_; }
  const GameState& state() const { return state_; }
  BoardView& view() { return view_; }
  const BoardView& view() const { return view_; }
  // For code that writes the view directly: tells the widget to draw it.
  void changed();

  // The seat name labels: the user's name, kWaiting or the seat's bot name.
  void setCaption(int seat, const QString& caption);
  const QString& caption(int seat) const { return view_.seat(seat).caption; }
  const QString& botName(int seat) const { return view_.seat(seat).botName; }
  // A user holds the seat: it is neither waiting for one nor played by its bot.
  bool heldByUser(int seat) const;
  // The just-watching eyes under a seat's name.
  void setEyes(int seat, bool visible);

  // Board operations.
  void clearall();
  // Seat 3 or 4 takes part in the game or not, as a game start or late-join report says.
  void setplayer(int seat, bool inPlay);
  void setbonus(int n, int value);
  void setprogress(int seat, int progress);
  void cleargrays();
  void cleardice(int n);
  void playsounds(const QString& name);
  // One frame of the warning animation, every 100 ms while it runs.
  void warningTick();

  // Game notices, each given the fields after the command word.
  void locations(std::string_view rest);
  void startthegame(std::string_view rest);
  void getnextplayer(std::string_view rest);
  void hisdice(std::string_view rest);
  void movehim(std::string_view rest);
  void sendback(std::string_view rest);
  void rollagain(std::string_view rest);
  void nomoves(std::string_view rest);
  void passing(std::string_view rest);
  void gotpenalty(std::string_view rest);
  void gotpenalty1(std::string_view rest);
  void warning(std::string_view rest);
  void removepegs(std::string_view rest);
  void morestats(std::string_view rest);
  void winner(std::string_view rest);

 private:
  // Runs a change; the widget hears of it once, when the outermost change ends, even when a
  // field of a notice stops its handling half-way.
  template <typename Change>
  void change(Change&& body);
  // A notice's handling: its fields, stopped quietly by a value outside its range.
  template <typename Handler>
  void notice(std::string_view rest, Handler&& handler);
  // A notice read whole by `read` before `handler` acts on it; a field outside its range drops
  // it quietly.
  template <typename Read, typename Handler>
  void notice(std::string_view rest, Read&& read, Handler&& handler);

  // "You" form for the own seat, else the seat's name and the other form.
  QString eventText(int seat, const char* own, const char* other) const;
  // Doubles Penalty, Passing, Blocking and Pouncing.
  void showHouseRules(const protocol::RuleFlags& rules);
  // The bonus widgets after a report or a move.
  void setbonuses(const protocol::Bonuses& bonuses);
  void setTeamGame(bool on);
  // Seats from `first` on that nobody has taken show their bot's name.
  void giveWaitingSeatsTheirBots(int first);
  void showTurn(int seat);
  void placeMoved(int seat, int pawn);
  void sendToStart(int seat, int pawn, int progress);
  void rollDice(int die1, int die2);
  void hidePassButtons();
  void hideBonuses();

  GameState state_;
  BoardView view_;
  bool hosting_ = false;
  // "CMD_rollagain" came: the next-player notice continues the turn rather than starting one.
  bool rollingAgain_ = false;
  int changeDepth_ = 0;
  SoundPlayer* sounds_ = nullptr;
  TallyHook* tally_ = nullptr;
  std::function<void(const QString&)> chatLine_;
  std::function<int(int)> random_;
  std::function<void()> onChange_;
};

}  // namespace play
