// What the board highlights for the user of the seat to move, and how long the highlight
// breathes before it holds still.
#include "window/guidance.h"

#include "window/board_geometry.h"
#include "window/board_widget.h"
#include "window/guidance_layer.h"
#include "window/pulse.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using play::Guidance;
using play::TurnPhase;

// Builds a `movable` array in pawn order 1 to 4.
std::array<bool, 4> pawns(bool a, bool b, bool c, bool d) { return {a, b, c, d}; }

TEST(Guidance, OnlyTheSeatToMoveIsShownWhatToClick) {
  struct Case {
    const char* what;
    int ownSlot, seatToMove;
    TurnPhase phase;
    bool mayMove;
    bool dice;
    std::array<bool, 4> movable;
  };
  // The expected result when no pawn may be lit.
  const std::array<bool, 4> none{};
  // Dice 5 and 2: every pawn in the start area may enter, pawn 4 on square 10 may go on.
  const Case cases[] = {
      {"dice wait for the own roll", 1, 1, TurnPhase::Roll, false, true, none},
      {"after the roll", 1, 1, TurnPhase::Move, true, false, pawns(true, true, true, true)},
      {"a request on its way", 1, 1, TurnPhase::Move, false, false, none},
      {"out of turn", 2, 1, TurnPhase::Roll, false, false, none},
      {"out of turn after the own roll", 2, 1, TurnPhase::Move, true, false, none},
      {"a spy", 5, 1, TurnPhase::Roll, true, false, none},
      {"before login", 0, 0, TurnPhase::Between, false, false, none},
  };
  // Dice light only for the own seat in the roll phase. Pawns light only in the move phase with
  // mayMove set and the own slot to move; a spy is lit nothing even with mayMove set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play::GameState state;
    state.ownSlot = c.ownSlot;
    state.seatToMove = c.seatToMove;
    state.turnPhase = c.phase;
    state.mayMove = c.mayMove;
    state.dice = {5, 2};
    // An empty BoardView has no visible marker, so nothing is selected here.
    const Guidance shown = play::guidance(state, play::BoardView{});
    EXPECT_EQ(shown.dice, c.dice);
    EXPECT_EQ(shown.movable, c.movable);
    // any() must be true exactly when the dice or at least one pawn are lit.
    EXPECT_EQ(shown.any(), c.dice || c.movable != none);
  }
}

TEST(Guidance, PawnsWithoutAMoveAreNotLitAndTheChosenOneIsSelected) {
  play::GameState state;
  state.ownSlot = state.seatToMove = 3;
  state.turnPhase = TurnPhase::Move;
  state.mayMove = true;
  state.dice = {3, 4};        // no 5: nobody enters
  state.position(3, 2) = 60;  // free road ahead
  state.position(3, 4) = 82;  // one square short of its goal: 3 and 4 overshoot
  state.position(1, 1) = 61;  // a block of seat 1 on square 61 bars pawn 2's way...
  state.position(1, 2) = 61;
  state.position(3, 3) = 50;  // ...but not pawn 3's
  play::BoardView view;
  Guidance shown = play::guidance(state, view);
  EXPECT_EQ(shown.seat, 3);
  // Traced: pawn 1 is in the start area with no 5 rolled; pawn 2 is barred by the block on 61;
  // pawn 4 overshoots its goal with 3 or 4. That leaves only pawn 3, at 50.
  EXPECT_EQ(shown.movable, pawns(false, false, true, false));
  EXPECT_EQ(shown.selected, 0);

  // A visible marker naming seat 3's pawn 3 is what makes that pawn the selected one.
  view.marker(2) = {.visible = true, .rect = {}, .seat = 3, .pawn = 3};
  shown = play::guidance(state, view);
  EXPECT_EQ(shown.selected, 3);
}

TEST(Pulse, BreathesAtMostTenSecondsAtTenFramesASecondThenHoldsStill) {
  // A frame of at least 100 ms means at most ten frames a second, and the whole pulse fits in ten
  // seconds.
  static_assert(play::Pulse::kFrameMs >= 100);
  static_assert(play::Pulse::kFrames * play::Pulse::kFrameMs <= 10000);
  play::Pulse pulse;
  int frames = 0;
  qreal low = 1;
  qreal high = 0;
  // The 1000 cap only keeps a pulse that never stops from hanging the test. advance() returns
  // false on its last frame, hence the +1 below.
  while (pulse.advance() && frames < 1000) {
    ++frames;
    low = std::min(low, pulse.level());
    high = std::max(high, pulse.level());
  }
  EXPECT_EQ(frames + 1, play::Pulse::kFrames);
  EXPECT_FALSE(pulse.running());
  // A minimum below 0.6 and a maximum of exactly 1.0 show that the level really varies.
  EXPECT_LT(low, 0.6);  // it does breathe
  EXPECT_DOUBLE_EQ(high, 1.0);
  EXPECT_FALSE(pulse.advance());
  // Once stopped, the level holds at kStillLevel, and restart() sets the pulse going again.
  EXPECT_DOUBLE_EQ(pulse.level(), play::Pulse::kStillLevel);
  pulse.restart();
  EXPECT_TRUE(pulse.running());
}

TEST(GuidanceLayer, TheTimerStopsWhenThePulseHoldsStillAndRestartsOnlyOnAChange) {
  QWidget panel;
  GuidanceLayer layer(&panel, 3);
  EXPECT_FALSE(layer.pulsing());
  GuidanceLayer::Scene dice{.guidance = {.dice = true, .seat = 1},
                            .dice = {QPoint(10, 10), QPoint(50, 10)}};
  layer.setScene(dice);
  EXPECT_TRUE(layer.pulsing());
  // Waits up to five seconds for the layer to stop pulsing by itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !layer.pulsing(); }, 5000));

  // The same highlight following its pawns does not breathe again.
  GuidanceLayer::Scene moved = dice;
  moved.dice[0] = {12, 14};
  // Only the dice positions changed, not the guidance, so the pulse is not restarted.
  layer.setScene(moved);
  EXPECT_FALSE(layer.pulsing());
  GuidanceLayer::Scene pawn{.guidance = {.seat = 1, .movable = pawns(false, true, false, false)}};
  // A different guidance (a pawn instead of the dice) restarts the pulse; an empty scene stops it.
  layer.setScene(pawn);
  EXPECT_TRUE(layer.pulsing());
  layer.setScene({});
  EXPECT_FALSE(layer.pulsing());
}

TEST(GuidanceLayer, TheBoardLightsTheOwnTurnOnlyAndLiesUnderThePawns) {
  BoardWidget board;
  auto* layer = board.findChild<GuidanceLayer*>(QStringLiteral("guidance"));
  ASSERT_NE(layer, nullptr);
  const QObjectList& order = board.theboardPanel()->children();
  // Qt stacks sibling widgets in the order of the parent's children list, so the layer paints over
  // the board image and under the pawns.
  EXPECT_LT(order.indexOf(layer), order.indexOf(board.findChild<QWidget*>("piece_11")));
  EXPECT_GT(order.indexOf(layer), order.indexOf(board.findChild<QWidget*>("theboard")));
  // Clicks pass through the layer to the pawns and dice beneath it.
  EXPECT_TRUE(layer->testAttribute(Qt::WA_TransparentForMouseEvents));

  board.model().setOwnSlot(6);  // a spy
  board.model().getnextplayer("1+1+");
  EXPECT_FALSE(layer->pulsing());
  // Seat 1 to move seen from slot 2 is not the own turn, so nothing pulses until seat 2 is to
  // move.
  board.model().setOwnSlot(2);
  board.model().getnextplayer("1+1+");
  EXPECT_FALSE(layer->pulsing());
  board.model().getnextplayer("2+1+");
  EXPECT_TRUE(layer->pulsing());
}

}  // namespace

// A glow on the seat's own coloured disc would not show: an entry lights a ring round the disc.
TEST(GuidanceLayer, AnEntryRingsTheStartDisc) {
  QWidget panel;
  GuidanceLayer layer(&panel, 1);
  layer.resize(505, 505);  // panel_theboard
  const QPoint centre = geometry::startDiscCentre(1);
  // A point three pixels outside the disc's edge, where the ring is drawn but the disc is not.
  const QPoint onRing = centre + QPoint(geometry::kStartDiscRadius + 3, 0);
  // Renders the layer for a scene and samples the colour at that point.
  const auto shownAt = [&](const GuidanceLayer::Scene& scene) {
    layer.setScene(scene);
    return layer.grab().toImage().pixelColor(onRing);
  };
  // Pawn 1 is movable but stands on the track, far from the disc, so no ring should appear.
  GuidanceLayer::Scene onTrack{.guidance = {.seat = 1, .movable = pawns(true, false, false, false)},
                               .pawns = {QPoint(200, 200)}};
  GuidanceLayer::Scene entering = onTrack;
  // The same pawn marked as waiting and placed on the disc centre is an entry, which draws the
  // ring.
  entering.waiting = pawns(true, false, false, false);
  entering.pawns[0] = centre;
  const QColor without = shownAt(onTrack);
  const QColor with = shownAt(entering);
  EXPECT_NE(with, without);
  // The ring must make that point lighter, not merely different.
  EXPECT_GT(with.lightness(), without.lightness());
}
