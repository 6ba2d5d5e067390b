/*
 * Keeps the game's state and its view side by side, and carries out the board operations and the
 * helpers the notice handlers use. Each public operation wraps its writes in change(), so
 * onChange_ fires once, after the outermost change. For example, clearall calling cleargrays
 * notifies only once. Several private helpers write state_ and view_ without change() and notify
 * nothing themselves. Sounds, chat lines and the chat hook are optional and are checked before
 * use.
 */
#include "window/game_board.h"

#include "net/protocol_notices.h"
#include "window/board_geometry.h"
#include "window/game_board_change.h"
#include "window/sound_player.h"

#include <QRandomGenerator>

#include <algorithm>

namespace play {

GameBoard::GameBoard()
    : random_([](int n) { return static_cast<int>(QRandomGenerator::global()->bounded(n)); }) {
  static const std::array<const char*, kSeatCount> kBotNames{"", "Raza", "Klick", "Kling"};
  // The bot names are set once here. heldByUser and giveWaitingSeatsTheirBots compare captions
  // against them.
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    view_.seat(seat).botName = QString::fromLatin1(kBotNames[seat - 1]);
  }
  view_.dice[0].place = {geometry::kRolledDie1Left, geometry::kRolledDiceTop};
  view_.dice[1].place = {geometry::kRolledDie2Left, geometry::kRolledDiceTop};
  geometry::tables();  // setboard
  clearall();
}

void GameBoard::changed() {
  if (onChange_) onChange_();
}

void GameBoard::setHosting(bool hosting) {
  change([&] {
    hosting_ = hosting;
    view_.startButton = hosting;
  });
}

void GameBoard::setCaption(int seat, const QString& caption) {
  change([&] { view_.seat(seat).caption = caption; });
}

bool GameBoard::heldByUser(int seat) const {
  const QString& label = caption(seat);
  // A caption equal to the seat's bot name or to kWaiting means no user holds it; any other
  // caption counts as a user.
  return label != botName(seat) && label != kWaiting;
}

void GameBoard::setEyes(int seat, bool visible) {
  change([&] { view_.seat(seat).eyes = visible; });
}

void GameBoard::clearall() {
  // Every pawn goes back to position 0 and its start spot. The nested cleargrays and hideBonuses
  // changes give one notification in all.
  change([&] {
    cleargrays();
    view_.error.visible = false;
    hideBonuses();
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      BoardView::Seat& widgets = view_.seat(seat);
      widgets.eyes = false;
      widgets.turnFrame = false;
      widgets.winner = false;
      widgets.progressWidth = 0;
      widgets.passButton = false;
      for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
        state_.position(seat, pawn) = 0;
        view_.pawn(seat, pawn).place = geometry::startSpot(seat, pawn);
      }
    }
  });
}

void GameBoard::setplayer(int seat, bool inPlay) {
  change([&] {
    const bool out = !inPlay;
    // Hides all four of the seat's pawns when out. The chat line is sent only for the user's own
    // seat and only when a chat hook is set.
    for (BoardView::Pawn& pawn : view_.pawns[seat - 1]) pawn.visible = !out;
    view_.seat(seat).notPlaying = out;
    if (out && seat == state_.ownSlot && chatLine_) {
      chatLine_(
          QStringLiteral("The game has already started, you will have to wait for the next "
                         "game before you can play."));
    }
  });
}

void GameBoard::setbonus(int n, int value) {
  change([&] {
    state_.bonus(n) = value;
    BoardView::BonusWidget& widget = view_.bonus(n);
    // Only a positive value shows the widget. Zero or less hides it, but state_ keeps the value,
    // and only the two doubles widgets take it as a die face.
    widget.visible = value > 0;
    if (value > 0 && (n == kDoublesExtra1 || n == kDoublesExtra2)) widget.face = value;
  });
}

void GameBoard::setbonuses(const protocol::Bonuses& bonuses) {
  change([&] {
    const std::array<int, 3> captureWidgets{kCaptureBonus1, kCaptureBonus2, kCaptureBonus3};
    const std::array<int, 3> homeWidgets{kHomeBonus1, kHomeBonus2, kHomeBonus3};
    for (std::size_t i = 0; i < captureWidgets.size(); ++i) {
      setbonus(captureWidgets[i], bonuses.capture[i]);
      setbonus(homeWidgets[i], bonuses.home[i]);
    }
    setbonus(kDoublesExtra1, bonuses.doublesExtra[0]);
    setbonus(kDoublesExtra2, bonuses.doublesExtra[1]);
  });
}

void GameBoard::setprogress(int seat, int progress) {
  // Progress is halved and kept from going negative: 150 gives 75, 75 gives 37, and -4 gives 0.
  change([&] { view_.seat(seat).progressWidth = std::max(progress / 2, 0); });
}

void GameBoard::cleargrays() {
  change([&] {
    for (BoardView::Marker& marker : view_.markers) marker = BoardView::Marker{};
    view_.focusedMarker = 0;
  });
}

void GameBoard::cleardice(int n) {
  change([&] {
    // Clears the marker with the die's number along with the die's face and value.
    view_.marker(n) = BoardView::Marker{};
    view_.dice[n - 1].face = 0;
    state_.dice[n - 1] = 0;
  });
}

void GameBoard::playsounds(const QString& name) {
  if (sounds_) sounds_->play(name);
}

void GameBoard::warningTick() {
  change([&] {
    BoardView::Warning& warning = view_.warning;
    // This return leaves only the lambda, so change() still notifies. The frame alternates 0 and
    // 1, and once count passes kWarningFrames the warning stops and hides.
    if (!warning.running) return;
    warning.frame = 1 - warning.frame;
    if (++warning.count > kWarningFrames) {
      warning.running = false;
      warning.visible = false;
    }
  });
}

QString GameBoard::eventText(int seat, const char* own, const char* other) const {
  if (state_.isOwnSeat(seat)) return QString::fromLatin1(own);
  return caption(seat) + QString::fromLatin1(other);
}

namespace {

QString ruleText(const char* rule, bool on) {
  return QString::fromLatin1(rule) + (on ? QStringLiteral(": ON") : QStringLiteral(": OFF"));
}

}  // namespace

void GameBoard::showHouseRules(const protocol::RuleFlags& rules) {
  // Blocking and pouncing are also stored in state_ for the game logic, while the penalty and
  // passing rules only get their text.
  view_.rules.penalty = ruleText("Doubles Penalty", rules.doublesPenalty);
  view_.rules.passing = ruleText("Passing", rules.passing);
  state_.blocking = rules.blocking;
  view_.rules.blocking = ruleText("Blocking", rules.blocking);
  state_.pouncing = rules.pouncing;
  view_.rules.pouncing = ruleText("Pouncing", rules.pouncing);
}

void GameBoard::giveWaitingSeatsTheirBots(int first) {
  for (int seat = first; seat <= kSeatCount; ++seat) {
    BoardView::Seat& label = view_.seat(seat);
    // Only captions still equal to kWaiting change, so seats held by users are left as they are.
    if (label.caption == kWaiting) label.caption = label.botName;
  }
}

void GameBoard::setTeamGame(bool on) {
  state_.teamGame = on;
  view_.rules.teamGame = ruleText("Team Game", on);
  view_.teamLabels = on;
}

void GameBoard::showTurn(int seat) {
  if (state_.isOwnSeat(seat)) {
    view_.status = QStringLiteral("Your Turn.");
    if (sounds_) sounds_->playTurn();
  } else {
    view_.status = caption(seat) + QStringLiteral("'s turn.");
  }
}

void GameBoard::placeMoved(int seat, int pawn) {
  // The current places of all the seat's pawns go in, and all of them may come back moved, not
  // only the one given.
  geometry::SeatPlaces drawn;
  for (int p = 1; p <= kPawnCount; ++p) drawn[p - 1] = view_.pawn(seat, p).place;
  const geometry::SeatPlaces places =
      geometry::placeAfterMove(seat, state_.positions[seat - 1], drawn, pawn);
  for (int p = 1; p <= kPawnCount; ++p) view_.pawn(seat, p).place = places[p - 1];
}

void GameBoard::sendToStart(int seat, int pawn, int progress) {
  // The motion is recorded before the position is zeroed, so the animation knows the square the
  // pawn flies back from.
  view_.motions.push_back(
      {.seat = seat, .pawn = pawn, .from = state_.position(seat, pawn), .to = 0});
  state_.position(seat, pawn) = 0;
  // The pawn left behind by a broken block goes back onto its square.
  placeMoved(seat, pawn);
  setprogress(seat, progress);
}

void GameBoard::rollDice(int die1, int die2) {
  // Each die's top is offset by its own random draw from 0 to kRolledDiceTopSpread - 1, so a draw
  // of 3 puts it 3 below kRolledDiceTop.
  view_.dice[0] = {die1,
                   {geometry::kRolledDie1Left,
                    geometry::kRolledDiceTop + random_(geometry::kRolledDiceTopSpread)}};
  view_.dice[1] = {die2,
                   {geometry::kRolledDie2Left,
                    geometry::kRolledDiceTop + random_(geometry::kRolledDiceTopSpread)}};
}

void GameBoard::hidePassButtons() {
  for (BoardView::Seat& seat : view_.seats) seat.passButton = false;
}

void GameBoard::hideBonuses() {
  // The view's widget is hidden and the state's value is zeroed too, unlike setbonus with 0, which
  // keeps the value.
  for (int n = 1; n <= kBonusWidgets; ++n) {
    view_.bonus(n).visible = false;
    state_.bonus(n) = 0;
  }
}

}  // namespace play
