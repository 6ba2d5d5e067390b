// The main window's receive-queue dispatcher and its handlers of admission messages.
#include "app/tchat.h"

#include "net/protocol.h"
#include "net/socket_error.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"
#include "widgets/message_box.h"
#include "widgets/single_message_box.h"
#include "window/board_widget.h"
#include "window/notice_routes.h"
#include "window/turn_interaction.h"

#include <QMessageBox>

#include <array>

void Tchat::processsocktimer(const net::QueueEntry& entry) {
  // The window's own messages; the game notices go on to the board side. A game start concerns
  // both: the window clears its Just Watch mark, then the board shows the start.
  using Own = void (Tchat::*)(std::string_view);
  struct Route {
    std::string_view command;
    Own handler;
  };
  static const std::array<Route, 11> kRoutes = {{
      {"CMD_sendlogininfo", &Tchat::sendloginfo},
      {"CMD_chat", &Tchat::chatrecieved},
      {"CMD_action", &Tchat::chatrecieved},
      {"CMD_newplayerinfo", &Tchat::newplayerinfo},
      {"CMD_havewrongversion", &Tchat::havewrongversion},
      {"CMD_wrongversion", &Tchat::wrongversion},
      {"CMD_existingplayers", &Tchat::newplayerinfo},
      {"CMD_playerdisconnected", &Tchat::playerdisconnected},
      {"CMD_startgame", &Tchat::startthegame},
      {"CMD_full", &Tchat::gamefull},
      {"CMD_justwatching", &Tchat::justwatching},
  }};
  const wire::Split split = wire::splitCommand(entry.message);
  try {
    for (const Route& route : kRoutes) {
      if (route.command == split.command) (this->*route.handler)(split.rest);
    }
    play::routeNotice(board_->model(), *turn_.interaction, split);
  } catch (const wire::ConversionError& error) {
    conversionErrors_->show(QString::fromLatin1(error.what()));
  } catch (const net::SocketError& error) {
    showError(QString::fromLatin1(error.what()));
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
