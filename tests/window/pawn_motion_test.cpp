// Pawns on their way: the squares a slide passes, its pace, and how a new notice ends it.
#include "window/pawn_motion.h"

#include "window/board_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using geometry::squarePlace;
using play::PawnPath;

// Maps each square to its board point with squarePlace, keeping the given order.
std::vector<QPoint> places(std::initializer_list<int> squares) {
  std::vector<QPoint> points;
  for (int square : squares) points.push_back(squarePlace(square));
  return points;
}

// slidePath begins at the given `before` point and ends at `after`, not at the squares' own
// places. The arbitrary points used here check that both ends pass through unchanged, with each
// square strictly between the two placed in path order.
TEST(PawnMotion, ASlidePassesEverySquareOfTheSeatsPathInOrder) {
  const QPoint before{1, 2};
  const QPoint after{3, 4};
  struct Case {
    const char* what;
    int seat, from, to;
    std::vector<QPoint> between;  // the squares passed, not counting the last
  };
  const Case cases[] = {
      {"round the top-left corner", 1, 6, 10, places({7, 8, 9})},
      {"over the end of the ring", 3, 66, 3, places({67, 68, 1, 2})},
      {"into the home column", 2, 32, 84, places({33, 34, 83})},
      {"up the column onto the goal", 1, 72, 97, places({73, 74, 75})},
      {"out of the start area by the entry", 4, 0, 24, places({22, 23})},
      {"out of the start area onto the entry", 3, 0, 56, {}},
      {"one square", 1, 9, 10, {}},
  };
  // SCOPED_TRACE names the failing case in any message that follows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PawnPath path = play::slidePath(c.seat, c.from, c.to, before, after);
    std::vector<QPoint> expected{before};
    expected.insert(expected.end(), c.between.begin(), c.between.end());
    expected.push_back(after);
    EXPECT_EQ(path.points, expected);
    EXPECT_EQ(path.msPerSegment, play::kSlideMsPerSquare);
  }
}

TEST(PawnMotion, AMoveOffTheSeatsWayIsOneStraightFlight) {
  // Backwards, or off the path: nothing to walk, straight there.
  for (const auto& [seat, from, to] : {std::tuple{1, 20, 10}, std::tuple{2, 70, 72}}) {
    // A move that is not a forward walk yields only the two given end points.
    const PawnPath path = play::slidePath(seat, from, to, {0, 0}, {10, 10});
    EXPECT_EQ(path.points, (std::vector<QPoint>{{0, 0}, {10, 10}})) << from << " " << to;
    EXPECT_EQ(path.msPerSegment, play::kFlightMs);
  }
}

// The duration is the number of segments times the pace, here 2 × 60 = 120. At 90 ms the pawn is
// half way along the second segment, so it sits at (30,60). Times before 0 clamp to the first
// point and times past the end clamp to the last. A single point has no segment, so its duration
// is 0.
TEST(PawnMotion, PaceIsOneSegmentPerStepInterpolatedBetween) {
  const PawnPath path{.points = {{0, 0}, {0, 60}, {60, 60}}, .msPerSegment = 60};
  EXPECT_EQ(path.durationMs(), 120);
  const std::pair<int, QPoint> cases[] = {{-5, {0, 0}},  {0, {0, 0}},    {30, {0, 30}},
                                          {60, {0, 60}}, {90, {30, 60}}, {500, {60, 60}}};
  for (const auto& [ms, place] : cases) EXPECT_EQ(path.placeAt(ms), place) << ms;
  const PawnPath still{.points = {{5, 5}}};
  EXPECT_EQ(still.durationMs(), 0);
}

// `drawn` holds where each pawn was last drawn, indexed [seat-1][pawn-1]. Each notice passes those
// old places to the animation and then copies the view's new places in, as a redraw would.
struct AnimationFixture : ::testing::Test {
  play::BoardView view;
  play::PawnAnimation animation;
  play::PawnAnimation::Places drawn{};

  // A notice that moved the pawns: the view holds their new places, `drawn` the old ones.
  void notice(std::vector<play::BoardView::Motion> motions, int nowMs) {
    // Each notice replaces the previous notice's motions rather than adding to them.
    view.motions = std::move(motions);
    animation.takeNotice(view, drawn, nowMs);
    for (int s = 1; s <= play::kSeatCount; ++s) {
      for (int p = 1; p <= play::kPawnCount; ++p) drawn[s - 1][p - 1] = view.pawn(s, p).place;
    }
  }
};

// The slide from 6 to 10 has four segments. Being on 8 at 1120 means two squares took 120 ms, so
// it ends at 1240, and after that place() gives nullopt. The second slide is cut short by an empty
// notice at 2060, well before its end.
TEST_F(AnimationFixture, ASlideRunsToItsEndAndANewNoticeEndsItAtOnce) {
  drawn[0][0] = squarePlace(6);
  view.pawn(1, 1).place = squarePlace(10);
  notice({{.seat = 1, .pawn = 1, .from = 6, .to = 10}}, 1000);
  EXPECT_TRUE(animation.running(1000));
  EXPECT_EQ(animation.place(1, 1, 1000), squarePlace(6));
  EXPECT_EQ(animation.place(1, 1, 1120), squarePlace(8));
  EXPECT_EQ(animation.place(1, 2, 1120), std::nullopt);  // not on its way
  EXPECT_FALSE(animation.running(1240));
  EXPECT_EQ(animation.place(1, 1, 1240), std::nullopt);

  view.pawn(1, 1).place = squarePlace(14);
  notice({{.seat = 1, .pawn = 1, .from = 10, .to = 14}}, 2000);
  EXPECT_TRUE(animation.running(2060));
  notice({}, 2060);  // the next player, say
  EXPECT_FALSE(animation.running(2060));
  EXPECT_EQ(animation.place(1, 1, 2060), std::nullopt);
}

// The capturing slide from 8 to 10 has two segments and arrives at 120. The captured pawn waits on
// square 10 until then, and after that flies in a straight line to its start spot in kFlightMs,
// reaching the midpoint at half that time.
TEST_F(AnimationFixture, ACapturedPawnFliesHomeWhenTheCapturingPawnHasArrived) {
  drawn[0][0] = squarePlace(8);
  // The chained assignment puts the captured pawn on square 10 both as last drawn and in the view.
  drawn[1][1] = view.pawn(2, 2).place = squarePlace(10);
  view.pawn(1, 1).place = squarePlace(10);
  notice({{.seat = 1, .pawn = 1, .from = 8, .to = 10}}, 0);  // arrives at 120
  // After the capture, the view holds the captured pawn in its start spot.
  view.pawn(2, 2).place = geometry::startSpot(2, 2);
  notice({{.seat = 2, .pawn = 2, .from = 10, .to = 0, .afterMove = true}}, 5);
  EXPECT_EQ(animation.place(1, 1, 60), squarePlace(9));   // the capture did not end the slide
  EXPECT_EQ(animation.place(2, 2, 60), squarePlace(10));  // still waiting on its square
  EXPECT_EQ(animation.place(2, 2, 120 + play::kFlightMs / 2),
            (squarePlace(10) + geometry::startSpot(2, 2)) / 2);
  EXPECT_TRUE(animation.running(120 + play::kFlightMs - 1));
  EXPECT_FALSE(animation.running(120 + play::kFlightMs));

  notice({}, 0);  // any other notice ends both
  EXPECT_FALSE(animation.running(0));
}

// A motion that ends where it began, and one for a hidden pawn, start no animation.
TEST_F(AnimationFixture, PawnsThatStayOrAreHiddenDoNotMove) {
  drawn[2][0] = squarePlace(4);
  view.pawn(3, 1).place = squarePlace(4);  // offset changes only, same place
  // Pawn 1 of seat 4 is hidden, so its move from 30 back to the start area is not shown.
  view.pawn(4, 1) = {.place = geometry::startSpot(4, 1), .visible = false};
  drawn[3][0] = squarePlace(30);
  notice({{.seat = 3, .pawn = 1, .from = 4, .to = 4}, {.seat = 4, .pawn = 1, .from = 30, .to = 0}},
         0);
  EXPECT_FALSE(animation.running(0));
}

}  // namespace
