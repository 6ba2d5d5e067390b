#pragma once
// The fixed board: square numbers, each seat's entry, home column and goal, the safe squares and
// the one step rule every move is walked with. Seats and pawns are numbered from 1, as on the wire.

#include <array>

#include "net/protocol.h"

namespace host {

// The numbering travels in every message; the rules count with the same names.
using protocol::goalSquare;
using protocol::isPawn;
using protocol::isSeat;
using protocol::kHighestSquare;
using protocol::kLastTrackSquare;
using protocol::kPawnCount;
using protocol::kSeatCount;
using protocol::kStartArea;

// Entering to the goal: 63 steps on the track, 1 into the home column, 6 along it, 1 onto the goal.
inline constexpr int kStepsToGoal = 71;
// The value that brings a pawn out of its start area.
inline constexpr int kEntryValue = 5;

constexpr int entrySquare(int seat) { return std::array{0, 5, 39, 56, 22}[seat]; }
constexpr int partnerSeat(int seat) { return std::array{0, 2, 1, 4, 3}[seat]; }

constexpr bool isTrackSquare(int square) { return square >= 1 && square <= kLastTrackSquare; }

// Each entry square and the squares 7 and 12 beyond it.
constexpr bool isSafeSquare(int square) {
  for (int safe : {5, 12, 17, 22, 29, 34, 39, 46, 51, 56, 63, 68}) {
    if (square == safe) return true;
  }
  return false;
}

// One step forward from a square for a pawn of the seat: round the ring, then off into the seat's
// home column after its last track square and onto its goal at the end of the column.
constexpr int nextSquare(int seat, int square) {
  int next = square + 1;
  if (square == kLastTrackSquare && seat != 1) next = 1;  // seat 1 runs from 68 into 69
  switch (seat) {
    case 1:
      if (next == 76) next = 97;
      break;
    case 2:
      if (next == 35) next = 83;
      if (next == 90) next = 99;
      break;
    case 3:
      if (next == 52) next = 76;
      if (next == 83) next = 98;
      break;
    case 4:
      if (next == 18) next = 90;
      if (next == 97) next = 100;
      break;
  }
  return next;
}

namespace detail {

// Every seat's path from its entry square (step 0) to its goal (step 71), walked once with the
// step rule so that moves need no walking of their own.
struct SeatPaths {
  std::array<std::array<int, kHighestSquare + 1>, kSeatCount + 1> stepsAt{};
  std::array<std::array<int, kStepsToGoal + 1>, kSeatCount + 1> squareAt{};
};

constexpr SeatPaths makeSeatPaths() {
  SeatPaths paths;
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    paths.stepsAt[seat].fill(-1);
    int square = entrySquare(seat);
    for (int step = 0; step <= kStepsToGoal; ++step) {
      paths.stepsAt[seat][square] = step;
      paths.squareAt[seat][step] = square;
      square = nextSquare(seat, square);
    }
  }
  return paths;
}

inline constexpr SeatPaths kSeatPaths = makeSeatPaths();

}  // namespace detail

// How many single steps a pawn of the seat on the square has made from its entry square: 0 to 63
// on the track, 64 to 70 in its home column, 71 on its goal; -1 off its path (the start area).
constexpr int stepsFromEntry(int seat, int square) {
  return square >= 0 && square <= kHighestSquare ? detail::kSeatPaths.stepsAt[seat][square] : -1;
}

// The square a pawn of the seat reaches after that many steps from its entry square (0 to 71).
constexpr int squareAtStep(int seat, int steps) { return detail::kSeatPaths.squareAt[seat][steps]; }

}  // namespace host
