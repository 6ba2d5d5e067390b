#pragma once
// Plays a game record back through a fresh rules core, with an outbox that only takes notes and a
// scheduler that only remembers which timers are armed: the record's timer events fire them, so
// the game takes the course it took, whatever the real timers did then.

#include <string>

#include "host/record/game_record.h"

namespace record {

struct ReplayResult {
  bool matched = false;
  int winner = 0;      // the replayed game's winner code, 0 for none
  std::string report;  // one line: what matched, or where and how the replay diverged
};

ReplayResult replay(const GameRecord& record);

}  // namespace record
