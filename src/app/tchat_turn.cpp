// The main window's side of starting a game: the Start button and File > "Start Game".
#include "app/tchat.h"

#include "dialogs/tgamestart.h"

void Tchat::setGameStartDialog(Tgamestart* gamestart) {
  gamestart_ = gamestart;
  gamestart_->setStarter({.ownName = [this] { return shared_.userName; },
                          .send = [this](std::string_view message) { return send(message); }});
}

void Tchat::button_startClick() {
  if (!shared_.loggedIn) {
    showError(QStringLiteral("You are not connected"));
    return;
  }
  if (!gamestart_) return;
  gamestart_->show();
  gamestart_->raise();
}
