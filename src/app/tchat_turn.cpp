// The main window's side of a turn: the user's clicks and keys on the board go to the turn
// interaction, and the Start button and File > "Start Game" open the game options dialog.
#include "app/tchat.h"

#include "chat/chat_entry.h"
#include "dialogs/tgamestart.h"
#include "window/board_widget.h"
#include "window/keyboard_play.h"
#include "window/turn_interaction.h"

#include <QShortcut>

// The starter's callbacks capture this window, so the own name is read afresh each time the dialog
// asks, not copied now.
void Tchat::setGameStartDialog(Tgamestart* gamestart) {
  turn_.gamestart = gamestart;
  turn_.gamestart->setStarter({.ownName = [this] { return shared_.userName; },
                               .send = [this](std::string_view message) { return send(message); }});
}

// Before the login the dialog never opens; the user gets an error box instead.
void Tchat::button_startClick() {
  if (!shared_.loggedIn) {
    showError(QStringLiteral("You are not connected"));
    return;
  }
  // Until setGameStartDialog has run there is no dialog to show, and the click does nothing.
  if (!turn_.gamestart) return;
  // Raising as well as showing brings an already open dialog back to the front.
  turn_.gamestart->show();
  turn_.gamestart->raise();
}

void Tchat::buildTurn() {
  // The interaction must exist before the connections below, which capture a raw pointer to it;
  // turn_.interaction owns it, so it lives as long as this window keeps it.
  turn_.interaction = std::make_unique<play::TurnInteraction>(
      board_->model(), play::TurnInteraction::Connection{
                           .loggedIn = [this] { return shared_.loggedIn; },
                           .send = [this](std::string_view message) { send(message); }});
  play::TurnInteraction* turn = turn_.interaction.get();
  connect(board_, &BoardWidget::diceClicked, this, [turn] { turn->dice_2Click(); });
  connect(board_, &BoardWidget::pawnReleased, this,
          [turn](int seat, int pawn, Qt::MouseButton button) {
            turn->piece_12MouseUp(seat, pawn, button);
          });
  connect(board_, &BoardWidget::markerClicked, this,
          [turn](int marker) { turn->piece_gray1Click(marker); });
  connect(board_, &BoardWidget::passClicked, this,
          [turn](int seat) { turn->button_pass1Click(seat); });
  connect(board_, &BoardWidget::errorOkClicked, this, [turn] { turn->Image3Click(); });
  connect(board_, &BoardWidget::startClicked, this, &Tchat::button_startClick);

  // The keyboard player works on the same model and turn interaction as the mouse, so both ways of
  // playing act through one turn state.
  turn_.keys = std::make_unique<play::KeyboardPlay>(board_->model(), *turn);
  board_->setKeyHandler([keys = turn_.keys.get()](int key) { return keys->keyPressed(key); });
  // F6 is parented to the main window, so it works wherever the focus is inside it.
  auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
  connect(f6, &QShortcut::activated, this, &Tchat::switchKeyboard);
}

void Tchat::switchKeyboard() {
  // F6 swaps the focus between the board and the chat entry: from the board to the entry, from
  // anywhere else to the board.
  if (board_->hasFocus()) {
    mychat_->setFocus(Qt::ShortcutFocusReason);
  } else {
    board_->setFocus(Qt::ShortcutFocusReason);
  }
}
