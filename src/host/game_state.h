#pragma once
// The authoritative game: house rules, pawns, per-seat records, the move values of the turn and
// whose turn it is. Plain data; the host's handlers and the rule functions work on it.

#include <array>

#include "host/pawn_board.h"
#include "net/protocol_notices.h"

namespace host {

struct HouseRules {
  bool doublesPenalty = false;
  bool passing = false;
  bool blocking = false;
  bool pouncing = false;
  bool teamGame = false;
  bool fullGame = false;
  int blockLimit = 0;  // turns a block may stand; 0 = no limit

  bool operator==(const HouseRules&) const = default;
};

// The four house rules that the notices carry together.
inline protocol::RuleFlags ruleFlags(const HouseRules& rules) {
  return {rules.doublesPenalty, rules.passing, rules.blocking, rules.pouncing};
}

// What the seat to move may still spend; 0 = not available.
struct MoveValues {
  int die1 = 0;
  int die2 = 0;
  std::array<int, 3> captureBonus{};
  std::array<int, 3> homeBonus{};
  std::array<int, 2> doublesExtra{};
};

inline constexpr int kCaptureBonus = 20;
inline constexpr int kHomeBonus = 10;

struct SeatState {
  // The other pawn of the same seat that shared a square at the start of the seat's turn.
  std::array<int, kPawnCount + 1> blockmate{};
  std::array<int, kPawnCount + 1> blockAge{};
  int progress = 0;
  bool passed = false;
  bool inGame = true;
};

struct CaptureRecord {
  int seat = 0;
  int pawn = 0;
};

using protocol::TurnPhase;

struct GameState {
  HouseRules rules;
  PawnBoard pawns;
  std::array<SeatState, kSeatCount + 1> seats{};
  MoveValues values;
  CaptureRecord capture;

  bool running = false;
  std::array<int, kSeatCount> turnTable{};  // seats in playing order; 0 = an empty place
  int turnIndex = 1;                        // 1..4, the place of the seat to move
  int seatToMove = 0;
  TurnPhase phase = TurnPhase::Between;
  bool seat3InPlay = true;
  bool seat4InPlay = true;
  // Seats whose bot the hosting user declined: out of this game whatever the table says.
  std::array<bool, kSeatCount + 1> declined{};
  bool doublesFlag = false;
  int doublesCount = 0;
};

}  // namespace host
