// A stand-in game host for the screenshots: it takes one main window's connection, logs it in
// and then sends whatever notices a scene needs, so the board shows exactly that scene.
#pragma once

#include "net/line_socket.h"

#include <QStringList>

#include <string>
#include <vector>

class ScriptedHost {
 public:
  ScriptedHost();

  quint16 port() const { return listener_.port(); }
  // Waits for the window, gives it `slot` and tells it who holds the four seats.
  bool welcome(int slot, const QStringList& seatNames);
  // Sends the notices, each without its terminator, and gives the window time to show them.
  void play(const std::vector<std::string>& notices);

 private:
  net::LineSocket listener_;
  net::LineSocket* peer_ = nullptr;
};
