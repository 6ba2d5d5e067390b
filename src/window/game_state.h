// The window's mirror of the game, filled from the host's notices. It never decides anything:
// the host does. The turn interaction reads it to offer moves and to guard requests.
#pragma once

#include "net/protocol.h"

#include <array>

namespace play {

using protocol::kPawnCount;
using protocol::kSeatCount;
using protocol::TurnPhase;

inline constexpr int kBonusWidgets = 8;  // image_bonus1 ... image_bonus8

// For each pawn (by number; index 0 unused) the other pawn of its seat it formed a block with,
// 0 for none: the rules core's own layout.
using Blockmates = std::array<int, kPawnCount + 1>;

// Which image_bonus widget holds which value.
enum Bonus {
  kCaptureBonus1 = 1,
  kHomeBonus1 = 2,
  kDoublesExtra1 = 3,
  kDoublesExtra2 = 4,
  kCaptureBonus2 = 5,
  kCaptureBonus3 = 6,
  kHomeBonus2 = 7,
  kHomeBonus3 = 8,
};

struct GameState {
  int ownSlot = 0;     // 1-4 the seat this window plays, 5-9 a spy, 0 before login
  int seatToMove = 0;  // 0 before any game
  TurnPhase turnPhase = TurnPhase::Between;
  std::array<int, 2> dice{};                 // the own seat's unused die values; 0 = used
  std::array<int, kBonusWidgets> bonuses{};  // by widget number - 1; 0 = none
  bool mayMove = false;
  std::array<std::array<int, kPawnCount>, kSeatCount> positions{};  // seat-major
  bool blocking = false;
  bool pouncing = false;
  bool teamGame = false;
  // The blocks the seat to move began its turn with: such a block may not re-form elsewhere. A
  // late joiner takes the blocks of the report, which is exact unless the turn has moved already.
  Blockmates turnStartBlocks{};

  // The seat this window plays, or 0 for a spy.
  int ownSeat() const { return ownSlot >= 1 && ownSlot <= kSeatCount ? ownSlot : 0; }
  bool isOwnSeat(int seat) const { return seat != 0 && seat == ownSeat(); }
  int& position(int seat, int pawn) { return positions[seat - 1][pawn - 1]; }
  int position(int seat, int pawn) const { return positions[seat - 1][pawn - 1]; }
  int& bonus(int widget) { return bonuses[widget - 1]; }
  int bonus(int widget) const { return bonuses[widget - 1]; }
};

}  // namespace play
