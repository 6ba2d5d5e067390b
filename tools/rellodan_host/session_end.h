#pragma once
// Tells when a dedicated host's session is over: a game has been won and its last connection
// has left (or nobody was left to see the winner). A game started after the winner puts it off.

#include <QObject>

class NoticeFanOut;
class TServer;

class SessionEnd : public QObject {
  Q_OBJECT

 public:
  SessionEnd(TServer& server, NoticeFanOut& notices, QObject* parent = nullptr);

 signals:
  // Once per won game.
  void over();

 private:
  void check();

  TServer& server_;
  bool won_ = false;
};
