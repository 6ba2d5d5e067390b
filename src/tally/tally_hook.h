// Where the main window records a finished game in the tally: "addtomine" for a game this
// user won, otherwise the winning seat's name.
#pragma once

#include <QString>

class TallyHook {
 public:
  virtual ~TallyHook() = default;
  virtual void addgame(const QString& result) = 0;
};
