#pragma once
// The board's tally port, plugged into the tally window.

#include "tally/ttallylist.h"
#include "window/tally_hook.h"

class TallyPort final : public TallyHook {
 public:
  explicit TallyPort(Ttallylist& tally) : tally_(tally) {}
  void addgame(const QString& result) override { tally_.addgame(result); }

 private:
  Ttallylist& tally_;
};
