#pragma once
// Where the sixteen pawns stand, with a count of pawns per square kept alongside so that the
// legality test never has to search the board for blocks.

#include <array>

#include "host/board.h"

namespace host {

class PawnBoard {
 public:
  PawnBoard() { count_[kStartArea] = kSeatCount * kPawnCount; }

  int position(int seat, int pawn) const { return position_[seat][pawn]; }

  void place(int seat, int pawn, int square) {
    --count_[position_[seat][pawn]];
    position_[seat][pawn] = square;
    ++count_[square];
  }

  // Pawns of any seat on the square.
  int pawnsOn(int square) const { return count_[square]; }

  // Pawns of the seat on the square.
  int pawnsOf(int seat, int square) const {
    int pawns = 0;
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) pawns += position_[seat][pawn] == square;
    return pawns;
  }

  bool allOnGoal(int seat) const { return pawnsOf(seat, goalSquare(seat)) == kPawnCount; }

 private:
  std::array<std::array<int, kPawnCount + 1>, kSeatCount + 1> position_{};
  std::array<int, kHighestSquare + 1> count_{};
};

}  // namespace host
