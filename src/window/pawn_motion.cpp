/*
 * Computes where moving pawns are drawn, in plain milliseconds. A PawnPath is a polyline where
 * every segment takes the same time; slidePath and flightPath build one from board positions and
 * screen places. PawnAnimation keeps one Slide per moving pawn with its start time, so place() can
 * answer on every frame. takeNotice needs the screen places from before the notice was applied,
 * because they become each slide's first point.
 */
#include "window/pawn_motion.h"

#include "host/board.h"
#include "window/board_geometry.h"

#include <QLineF>

#include <algorithm>

namespace play {

int PawnPath::durationMs() const {
  // A path of n points has n-1 segments: 4 points at 60 ms each last 180 ms, and fewer than two
  // points take no time.
  return points.size() < 2 ? 0 : static_cast<int>(points.size() - 1) * msPerSegment;
}

QPoint PawnPath::placeAt(int elapsedMs) const {
  if (points.empty()) return {};
  if (elapsedMs <= 0) return points.front();
  if (elapsedMs >= durationMs()) return points.back();
  // For example, 150 ms at 60 ms per segment gives segment 2 and 30 ms in, so along is 0.5 between
  // points 2 and 3. The check against durationMs above keeps segment + 1 in range.
  const std::size_t segment = static_cast<std::size_t>(elapsedMs / msPerSegment);
  const qreal along = qreal(elapsedMs % msPerSegment) / msPerSegment;
  return QLineF(points[segment], points[segment + 1]).pointAt(along).toPoint();
}

PawnPath slidePath(int seat, int from, int to, QPoint fromPlace, QPoint toPlace) {
  // The start area is left by the entry square, step 0 of the seat's path.
  const int before = from == protocol::kStartArea ? -1 : host::stepsFromEntry(seat, from);
  const int last = host::stepsFromEntry(seat, to);
  const bool onTheWay = from == protocol::kStartArea || before >= 0;
  // A move not on the seat's path, a backward move or a move of zero steps flies in one straight
  // segment. The same holds when the target has no step, since last is then -1.
  if (!onTheWay || last <= before) return flightPath(fromPlace, toPlace);
  const int first = before + 1;
  PawnPath path{.points = {fromPlace}};
  // Only the squares strictly between the two positions are added; the last one is toPlace. From
  // step 3 to step 6 gives fromPlace, the squares of steps 4 and 5, then toPlace: three segments,
  // 180 ms.
  for (int step = first; step < last; ++step) {
    path.points.push_back(geometry::squarePlace(host::squareAtStep(seat, step)));
  }
  path.points.push_back(toPlace);
  return path;
}

PawnPath flightPath(QPoint fromPlace, QPoint toPlace) {
  return {.points = {fromPlace, toPlace}, .msPerSegment = kFlightMs};
}

void PawnAnimation::takeNotice(const BoardView& view, const Places& drawnBefore, int nowMs) {
  const std::vector<BoardView::Motion>& motions = view.motions;
  // The notice carries on the move only if it has motions and every one of them is after a move;
  // otherwise running slides jump to their end.
  const bool carriesOn =
      !motions.empty() && std::ranges::all_of(motions, &BoardView::Motion::afterMove);
  if (!carriesOn) finish();
  // After-move motions start when the last running slide ends, so a captured pawn flies once the
  // capturer has arrived.
  const int afterRunning = std::max(nowMs, endMs());
  for (const BoardView::Motion& motion : motions) {
    const QPoint from = drawnBefore[motion.seat - 1][motion.pawn - 1];
    const QPoint to = view.pawn(motion.seat, motion.pawn).place;
    if (from == to || !view.pawn(motion.seat, motion.pawn).visible) continue;
    PawnPath path = motion.to == protocol::kStartArea
                        ? flightPath(from, to)
                        : slidePath(motion.seat, motion.from, motion.to, from, to);
    // One slide per pawn: a newer motion replaces any older slide of the same pawn.
    std::erase_if(slides_,
                  [&](const Slide& s) { return s.seat == motion.seat && s.pawn == motion.pawn; });
    slides_.push_back(
        {motion.seat, motion.pawn, std::move(path), motion.afterMove ? afterRunning : nowMs});
  }
}

int PawnAnimation::endMs() const {
  int end = 0;
  for (const Slide& slide : slides_) end = std::max(end, slide.startMs + slide.path.durationMs());
  return end;
}

bool PawnAnimation::running(int nowMs) const { return !slides_.empty() && nowMs < endMs(); }

std::optional<QPoint> PawnAnimation::place(int seat, int pawn, int nowMs) const {
  for (const Slide& slide : slides_) {
    // A slide not yet started answers its first point, because placeAt clamps negative times; a
    // finished slide answers nothing, so the view's place is drawn.
    if (slide.seat == seat && slide.pawn == pawn && nowMs < slide.startMs + slide.path.durationMs())
      return slide.path.placeAt(nowMs - slide.startMs);
  }
  return std::nullopt;
}

}  // namespace play
