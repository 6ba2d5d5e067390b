#pragma once
// What happens in a game, told as plain calls: the simulator counts turns, captures, penalties,
// winners and dice from these rather than reading notices, which are then not even formatted
// when nobody is connected and nobody watches.

namespace host {

class GameEvents {
 public:
  virtual ~GameEvents() = default;
  // The seat is to roll: a new turn, or its extra roll after doubles.
  virtual void turnGiven(int /*seat*/) {}
  virtual void diceRolled(int /*seat*/, int /*die1*/, int /*die2*/) {}
  virtual void captured(int /*seat*/, int /*capturedSeat*/) {}
  // A third doubles or a block that stood too long sent a pawn of the seat back.
  virtual void penalised(int /*seat*/) {}
  virtual void won(int /*winnerCode*/) {}
};

}  // namespace host
