// The main window's people: chat lines from the host, arrivals, departures, just-watch, the
// seat actions of the hosting user, the bot take-over panel and the windows that show people.
#include "app/tchat.h"

#include "chat/chat_messages.h"
#include "chat/player_list.h"
#include "chat/tphrases.h"
#include "chat/tspylist.h"
#include "dialogs/tabout.h"
#include "dialogs/thelp.h"
#include "net/protocol.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"
#include "tally/ttallylist.h"
#include "widgets/image_button.h"
#include "widgets/title_art.h"
#include "window/board_widget.h"
#include "window/bot_takeover_panel.h"
#include "window/sound_player.h"

#include <QAction>
#include <QMenu>

using protocol::isSeat;
using protocol::WatchMode;

// Uses board_, so buildBoard must have run first; the take-over panel is placed on the board's own
// panel.
void Tchat::buildPeople() {
  connect(board_, &BoardWidget::nameLabelMenuRequested, this,
          &Tchat::label_playername1ContextPopup);
  people_.panel_bottakeover = new BotTakeoverPanel(board_->theboardPanel());
  // Above the board, at the top right.
  auto* title = new ImageButton(centralWidget());
  title->setObjectName(QStringLiteral("Image2"));
  title->setPicture(art::titlePicture, art::kTitleSize);
  connect(title, &ImageButton::clicked, this, &Tchat::Image2Click);
  people_.title = title;
  connect(people_.panel_bottakeover, &BotTakeoverPanel::yesClicked, this, &Tchat::button_yesClick);
  connect(people_.panel_bottakeover, &BotTakeoverPanel::noClicked, this, &Tchat::button_noClick);
}

// tally, spyList and phrases are dereferenced here and must not be null; about and help are used
// only later, by the Help menu handlers.
void Tchat::setSideWindows(const SideWindows& windows) {
  people_.windows = windows;
  Tspylist* spyList = windows.spyList;
  connect(spyList, &Tspylist::removeRequested, this, &Tchat::kicking);
  // The spy list's remove buttons stay off until this copy hosts; kicking checks the host flag
  // again in any case.
  connect(this, &Tchat::hosting, spyList, [spyList] { spyList->setRemovalEnabled(true); });
  connect(windows.phrases, &Tphrases::errorRaised, this, &Tchat::showError);
  windows.tally->setPlayersRefresh([this] { loadchecklist(); });
}

// Both CMD_chat and CMD_action come here; receivedChatLine works out the text and colour from the
// line itself.
void Tchat::chatrecieved(std::string_view rest) {
  const ChatLine line = receivedChatLine(wire::fromWire(rest));
  addlinetochat(line.text, line.colour);
}

// Also handles CMD_existingplayers, so players who were there before this copy arrived are listed
// the same way.
void Tchat::newplayerinfo(std::string_view rest) {
  wire::FieldReader fields(rest);
  const int slot = fields.number();
  const QString name = wire::fromWire(fields.freeText());
  const bool own = slot == shared_.slot;
  if (own) {
    addlinetochat(QStringLiteral("You are Connected."), shared_.systemColour);
    // The settings are loaded only on this copy's own first arrival; the loaded flag stops a
    // second load.
    if (!settings_.loaded) loadinifile();
  } else {
    addlinetochat(name + QStringLiteral(" is Connected."), shared_.systemColour);
  }
  // A seat slot names the seat on the board; any other slot is a spy and goes to the spy list
  // instead.
  if (isSeat(slot)) {
    board_->model().setCaption(slot, name);
  } else {
    people_.windows.spyList->addSpy(slot, name);
    addlinetochat(own ? QStringLiteral("You are spying.") : name + QStringLiteral(" is spying."),
                  shared_.systemColour);
  }
  sounds_->play(QStringLiteral("entered"));
}

// A spy's departure is announced only if the spy list actually held that slot and name.
void Tchat::playerdisconnected(std::string_view rest) {
  wire::FieldReader fields(rest);
  const int slot = fields.number();
  const QString name = wire::fromWire(fields.freeText());
  if (!isSeat(slot)) {
    if (people_.windows.spyList->removeSpy(slot, name)) {
      addlinetochat(name + QStringLiteral(" has left."), shared_.systemColour);
    }
    return;
  }
  play::GameBoard& board = board_->model();
  const QString caption = board.caption(slot);
  // The panel is given the leaving user's caption before the seat is renamed to its bot.
  people_.panel_bottakeover->setPlayer(slot, caption);
  // When the caption is already the bot's name, no user left that seat, so nothing is announced.
  if (caption != board.botName(slot)) {
    addlinetochat(caption + QStringLiteral(" disconnected."), shared_.systemColour);
  }
  board.setCaption(slot, board.botName(slot));
  board.setEyes(slot, false);
  if (people::offersBotTakeover(shared_.slot, slot, board.state().teamGame,
                                board.view().seat(slot).notPlaying)) {
    people_.panel_bottakeover->show();
    people_.panel_bottakeover->raise();
  }
}

// A new game clears the user's Just Watch mark (the board's own handler shows the start).
void Tchat::startthegame(std::string_view) { people_.JustWatch1->setChecked(false); }

void Tchat::justwatching(std::string_view rest) {
  wire::FieldReader fields(rest);
  const int seat = fields.number();
  // Only seats can just watch; messages about other slots are ignored.
  if (!isSeat(seat)) return;
  const bool watching = protocol::isBotPlays(fields.text());
  // The menu check follows the host's answer only for this copy's own seat.
  if (seat == shared_.slot) people_.JustWatch1->setChecked(watching);
  const QString& caption = board_->model().caption(seat);
  addlinetochat(caption + (watching ? QStringLiteral(" is just watching")
                                    : QStringLiteral(" is now playing again")),
                shared_.systemColour);
  board_->model().setEyes(seat, watching);
}

// Qt has already flipped the check, so `checked` is the new state and `watching` the old one. For
// example, a player who is not watching clicks: checked is true, watching is false, the mark goes
// back off, and BotPlays is requested.
void Tchat::JustWatch1Click(bool checked) {
  // The check mark follows the host's answer, not the click.
  const bool watching = !checked;
  people_.JustWatch1->setChecked(watching);
  if (!shared_.loggedIn || !isSeat(shared_.slot)) return;
  const WatchMode mode = watching ? WatchMode::UserPlays : WatchMode::BotPlays;
  send(wire::message("CMD_justwatch", {shared_.slot, protocol::code(mode)}, wire::Ending::Open));
}

void Tchat::label_playername1ContextPopup(int seat, const QPoint& globalPos) {
  // Non-seat slots and seat 1 get no pop-up; popupSeat remembers the seat for the three item
  // handlers.
  if (!isSeat(seat) || seat == 1) return;
  people_.popupSeat = seat;
  const play::GameBoard& board = board_->model();
  // Only the host acts on a seat, and only on one that a user holds.
  const bool enabled = shared_.isHost && board.heldByUser(seat);
  for (QAction* item : people_.popup_kick->actions()) item->setEnabled(enabled);
  people_.popup_kick->popup(globalPos);
}

void Tchat::RemoveFromGame1Click() { kicking(people_.popupSeat); }

// Reached from the seat pop-up and from the spy list's remove request, so `slot` may be a seat or
// a spy.
void Tchat::kicking(int slot) {
  if (!shared_.isHost || !shared_.loggedIn) return;
  send(wire::message("CMD_kickhim", {shared_.slot, slot}));
}

void Tchat::SettoJustWatch1Click() {
  // Sends the pop-up seat's number, not this copy's own slot.
  if (!shared_.loggedIn || !isSeat(people_.popupSeat)) return;
  send(wire::message("CMD_justwatch", {people_.popupSeat, protocol::code(WatchMode::BotPlays)},
                     wire::Ending::Open));
}

void Tchat::UnsetJustWatch1Click() {
  if (!shared_.loggedIn || !isSeat(people_.popupSeat)) return;
  send(wire::message("CMD_justwatch", {people_.popupSeat, protocol::code(WatchMode::UserPlays)},
                     wire::Ending::Open));
}

// Yes only hides the panel; nothing is sent.
void Tchat::button_yesClick() { people_.panel_bottakeover->hide(); }

// Only a logged-in copy in slot 1 asks the host to take over; seat() is the seat the panel was
// given in playerdisconnected.
void Tchat::button_noClick() {
  people_.panel_bottakeover->hide();
  if (shared_.slot != 1 || !shared_.loggedIn) return;
  send(wire::message("CMD_bottakeover", {shared_.slot, people_.panel_bottakeover->seat()}));
}

void Tchat::ViewTally1Click() {
  // The list is refreshed just before the window is shown, so it matches the board as it is now.
  loadchecklist();
  people_.windows.tally->show();
}

void Tchat::loadchecklist() {
  const play::GameBoard& board = board_->model();
  QStringList names;
  for (int seat = 1; seat <= protocol::kSeatCount; ++seat) {
    const QString& caption = board.caption(seat);
    // The user's own slot and waiting seats are skipped: with four seats, own slot 2 and seat 4
    // waiting, the list is seat 1 then seat 3. A spy's slot matches no seat, so every filled seat
    // is listed.
    if (seat != shared_.slot && caption != play::kWaiting) names << caption;
  }
  people_.windows.tally->setPlayersInGame(names);
}

void Tchat::SpyList1Click() { people_.windows.spyList->show(); }

void Tchat::PrhaseList1Click() { people_.windows.phrases->openEditor(); }

void Tchat::Help2Click() { people_.windows.help->showInFront(); }

void Tchat::About1Click() { people_.windows.about->showInFront(); }

// Goes through openLink, which setLinkOpener can replace.
void Tchat::Image2Click() { people_.openLink(kWebAddress); }
