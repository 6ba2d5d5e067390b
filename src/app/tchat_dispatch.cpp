// The main window's receive-queue dispatcher and its handlers of admission messages.
#include "app/tchat.h"

#include "net/protocol.h"
#include "net/socket_error.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"
#include "widgets/message_box.h"
#include "widgets/single_message_box.h"
#include "window/board_widget.h"
#include "window/turn_interaction.h"

#include <QMessageBox>

#include <array>
#include <variant>

namespace {

template <typename... Calls>
struct Overloaded : Calls... {
  using Calls::operator()...;
};

}  // namespace

void Tchat::processsocktimer(const net::QueueEntry& entry) {
  // Who handles a message: the window itself, its board or its turn interaction.
  using Own = void (Tchat::*)(std::string_view);
  using Notice = void (play::GameBoard::*)(std::string_view);
  using Refusal = void (play::TurnInteraction::*)(std::string_view);
  struct Route {
    std::string_view command;
    std::variant<Own, Notice, Refusal> handler;
  };
  static const std::array<Route, 26> kRoutes = {{
      {"CMD_sendlogininfo", &Tchat::sendloginfo},
      {"CMD_chat", &Tchat::chatrecieved},
      {"CMD_action", &Tchat::chatrecieved},
      {"CMD_newplayerinfo", &Tchat::newplayerinfo},
      {"CMD_havewrongversion", &Tchat::havewrongversion},
      {"CMD_wrongversion", &Tchat::wrongversion},
      {"CMD_existingplayers", &Tchat::newplayerinfo},
      {"CMD_playerdisconnected", &Tchat::playerdisconnected},
      {"CMD_startgame", &Tchat::startthegame},
      {"CMD_nextplayer", &play::GameBoard::getnextplayer},
      {"CMD_winner", &play::GameBoard::winner},
      {"CMD_full", &Tchat::gamefull},
      {"CMD_justwatching", &Tchat::justwatching},
      {"CMD_aerror", &play::TurnInteraction::aerror},
      {"CMD_hisdice", &play::GameBoard::hisdice},
      {"CMD_movehim", &play::GameBoard::movehim},
      {"CMD_sendback", &play::GameBoard::sendback},
      {"CMD_rollagain", &play::GameBoard::rollagain},
      {"CMD_nomoves", &play::GameBoard::nomoves},
      {"CMD_locations", &play::GameBoard::locations},
      {"CMD_passing", &play::GameBoard::passing},
      {"CMD_gotpenalty", &play::GameBoard::gotpenalty},
      {"CMD_gotpenalty1", &play::GameBoard::gotpenalty1},
      {"CMD_removepegs", &play::GameBoard::removepegs},
      {"CMD_morestats", &play::GameBoard::morestats},
      {"CMD_warning", &play::GameBoard::warning},
  }};
  const wire::Split split = wire::splitCommand(entry.message);
  for (const Route& route : kRoutes) {
    if (route.command != split.command) continue;
    try {
      std::visit(Overloaded{[&](Own own) { (this->*own)(split.rest); },
                            [&](Notice notice) { (board_->model().*notice)(split.rest); },
                            [&](Refusal refusal) { ((*turn_.interaction).*refusal)(split.rest); }},
                 route.handler);
    } catch (const wire::ConversionError& error) {
      conversionErrors_->show(QString::fromLatin1(error.what()));
    } catch (const net::SocketError& error) {
      showError(QString::fromLatin1(error.what()));
    }
    break;
  }
  closeIfConnectionLost();
}

void Tchat::sendloginfo(std::string_view rest) {
  wire::FieldReader fields(rest);
  shared_.slot = fields.number();
  shared_.loggedIn = true;
  board_->model().setOwnSlot(shared_.slot);
  // The name is the user's own text like a chat line: it must not end the message early.
  send(wire::message(
      "CMD_logininfo",
      {shared_.slot, protocol::kVersionText, wire::toWire(wire::safeText(shared_.loginName))},
      wire::Ending::Open));
}

void Tchat::havewrongversion(std::string_view rest) {
  addlinetochat(wire::fromWire(rest) +
                    QStringLiteral(" has a different version of the game then you."),
                shared_.systemColour);
}

void Tchat::wrongversion(std::string_view) {
  addlinetochat(QStringLiteral("You have a differnt version of the game then the host."),
                shared_.systemColour);
}

void Tchat::gamefull(std::string_view) {
  closeAfterTelling(newMessageBox(this, QMessageBox::Information, windowTitle(),
                                  QStringLiteral("Game is full"), QMessageBox::Ok,
                                  QStringLiteral("fullBox")));
}
