// Pawns on their way: the path a moved pawn slides along, square by square, and the flight of a
// pawn sent back to its start area. Plain code on milliseconds, so the board widget only asks
// where each pawn is drawn now.
#pragma once

#include "window/board_view.h"

#include <QPoint>

#include <array>
#include <optional>
#include <vector>

namespace play {

inline constexpr int kSlideMsPerSquare = 60;
inline constexpr int kFlightMs = 360;  // back to the start area, whatever the distance

// A polyline walked at one pace: every segment takes the same time.
struct PawnPath {
  std::vector<QPoint> points;
  int msPerSegment = kSlideMsPerSquare;

  int durationMs() const;
  QPoint placeAt(int elapsedMs) const;
};

// The squares a pawn of `seat` passes from position `from` to `to`, the start area being left
// by the entry square: each square's place, then `toPlace` (the goal spot, or beside a blockmate).
// A move that is not forward along the seat's path is one straight segment.
PawnPath slidePath(int seat, int from, int to, QPoint fromPlace, QPoint toPlace);
// Straight back to the start spot.
PawnPath flightPath(QPoint fromPlace, QPoint toPlace);

// The pawns being drawn on their way, by the clock the caller keeps.
class PawnAnimation {
 public:
  using Places = std::array<std::array<QPoint, kPawnCount>, kSeatCount>;

  // A new notice: whatever is still moving arrives at once, unless the notice only carries on
  // the move (a capture, whose pawn flies when the capturing pawn has arrived); then its own
  // motions start. `drawnBefore` is where every pawn stood on screen, `view` has the new places.
  void takeNotice(const BoardView& view, const Places& drawnBefore, int nowMs);
  // Everything arrives at once.
  void finish() { slides_.clear(); }
  bool running(int nowMs) const;
  // Where the pawn is drawn now, if it is on its way.
  std::optional<QPoint> place(int seat, int pawn, int nowMs) const;

 private:
  struct Slide {
    int seat;
    int pawn;
    PawnPath path;
    int startMs;
  };
  int endMs() const;

  std::vector<Slide> slides_;
};

}  // namespace play
