// The main window's handlers of game notices: the board shows and sounds them.
#include "app/tchat.h"

#include "window/board_widget.h"
#include "window/turn_interaction.h"

#include <QAction>

// Starting a game unchecks the JustWatch1 item before the board's model handles the notice.
void Tchat::startthegame(std::string_view rest) {
  findChild<QAction*>(QStringLiteral("JustWatch1"))->setChecked(false);
  board_->model().startthegame(rest);
}
// Each of these handlers passes the rest of the notice's line unchanged to the board model's
// handler of the same name, so the board's state and its sounds follow from the model alone.
void Tchat::getnextplayer(std::string_view rest) { board_->model().getnextplayer(rest); }
void Tchat::winner(std::string_view rest) { board_->model().winner(rest); }
// Error notices go to the turn interaction rather than to the board's model.
void Tchat::aerror(std::string_view rest) { turn_->aerror(rest); }
void Tchat::hisdice(std::string_view rest) { board_->model().hisdice(rest); }
void Tchat::movehim(std::string_view rest) { board_->model().movehim(rest); }
void Tchat::sendback(std::string_view rest) { board_->model().sendback(rest); }
void Tchat::rollagain(std::string_view rest) { board_->model().rollagain(rest); }
void Tchat::nomoves(std::string_view rest) { board_->model().nomoves(rest); }
void Tchat::locations(std::string_view rest) { board_->model().locations(rest); }
void Tchat::passing(std::string_view rest) { board_->model().passing(rest); }
void Tchat::gotpenalty(std::string_view rest) { board_->model().gotpenalty(rest); }
void Tchat::gotpenalty1(std::string_view rest) { board_->model().gotpenalty1(rest); }
void Tchat::removepegs(std::string_view rest) { board_->model().removepegs(rest); }
void Tchat::morestats(std::string_view rest) { board_->model().morestats(rest); }
// Warnings, like the other notices, are left entirely to the model.
void Tchat::warning(std::string_view rest) { board_->model().warning(rest); }
