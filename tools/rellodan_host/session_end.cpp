/*
 * Watches the notices and the closed connections: a CMD_winner marks the game won and a later
 * CMD_startgame clears that mark.
 */
#include "session_end.h"

#include "host/server/tserver.h"
#include "net/wire_codec.h"
#include "notice_fan_out.h"

SessionEnd::SessionEnd(TServer& server, NoticeFanOut& notices, QObject* parent)
    : QObject(parent), server_(server) {
  notices.add([this](std::string_view notice) {
    const std::string_view command = wire::splitCommand(notice).command;
    if (command == "CMD_startgame") won_ = false;
    if (command == "CMD_winner") {
      won_ = true;
      check();
    }
  });
  connect(&server, &TServer::slotClosed, this, &SessionEnd::check);
}

// Runs on a CMD_winner notice and on each closed slot, so the session can end after a win whether
// or not anyone is still connected.
void SessionEnd::check() {
  if (!won_ || server_.connectionCount() > 0) return;
  // Clearing the mark keeps over to one emission per win.
  won_ = false;
  emit over();
}
