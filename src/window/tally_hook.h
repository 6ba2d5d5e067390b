// Where the board records a finished game: "addtomine" for a game this user won, otherwise the
// winning seat's name. The board owns this port; the program plugs its tally in.
#pragma once

#include <QString>

class TallyHook {
 public:
  virtual ~TallyHook() = default;
  virtual void addgame(const QString& result) = 0;
};
