// The board widget: every widget by its name in drawing order, drawn from the board's view,
// and the user's clicks reported.
#include "window/board_widget.h"
#include "support/scaled_rect.h"
#include "window/board_geometry.h"
#include "window/picture_widget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Appends each number to the name in the order given, so ("button_pass", {1, 4, 2}) yields
// button_pass1, button_pass4 and button_pass2.
QStringList numbered(const QString& name, std::initializer_list<int> numbers) {
  QStringList names;
  for (int n : numbers) names << name + QString::number(n);
  return names;
}

// Expected order of the board panel's children. Later siblings paint over earlier ones, so this is
// also the stacking order, from the board picture at the bottom to the error panel on top. Gray
// pieces 1–8 lie below the pass buttons and 9–12 lie above them.
QStringList drawingOrder() {
  QStringList order{"theboard"};
  order << numbered("image_turn", {1, 2, 3, 4}) << numbered("label_playername", {1, 2, 3, 4})
        << numbered("image_eyes", {1, 2, 3, 4});
  for (int seat = 1; seat <= 4; ++seat)
    order << numbered(QStringLiteral("piece_%1").arg(seat), {1, 2, 3, 4});
  order << "dice_1"
        << "dice_2"
        << "image_bonus3"
        << "image_winner1"
        << "image_winner2"
        << "image_bonus4" << numbered("piece_gray", {1, 2, 3, 4, 5, 6, 7, 8})
        << numbered("button_pass", {1, 4, 2}) << "image_x3"
        << "image_x4"
        << "image_winner4"
        << "image_winner3"
        << "button_pass3" << numbered("piece_gray", {9, 10, 11, 12})
        << numbered("image_bonus", {1, 2, 5, 6, 7, 8}) << "button_start"
        << numbered("label_team", {1, 2, 3, 4}) << "animated_warning"
        << "panel_error";
  return order;
}

// findChild searches all descendants by default, so names inside inner panels are found too; it
// returns nullptr when no child of that type has the name.
template <typename T = QWidget>
T* child(const BoardWidget& board, const char* name) {
  return board.findChild<T*>(QString::fromLatin1(name));
}

TEST(BoardWidget, EveryWidgetByNameInDrawingOrder) {
  BoardWidget board;
  EXPECT_EQ(board.objectName(), "panel_board");
  EXPECT_EQ(board.geometry(), QRect(4, 2, 756, 512));
  const QStringList expected = drawingOrder();
  QStringList found;
  // Only direct children of the board panel are counted, filtered to the expected names, so extra
  // children are ignored but a missing or reordered one fails.
  for (const QObject* object : board.theboardPanel()->children()) {
    if (expected.contains(object->objectName())) found << object->objectName();
  }
  EXPECT_EQ(found, expected);
  // These sit on the board widget itself, outside the board picture panel.
  for (const char* name :
       {"image_progress1", "image_progress4", "label_status", "label_log", "label_passing",
        "label_pouncing", "label_teamgame", "label_penalty", "label_blocking", "label_limit"}) {
    ASSERT_NE(child(board, name), nullptr) << name;
    EXPECT_EQ(child(board, name)->parentWidget(), &board) << name;
  }
  EXPECT_NE(child(board, "label_error"), nullptr);
  EXPECT_NE(child(board, "Image3"), nullptr);
}

TEST(BoardWidget, ShowsTheViewAtTheGivenPlaces) {
  BoardWidget board;
  board.setAnimateMoves(false);  // pawns straight to their places
  EXPECT_EQ(child<QLabel>(board, "label_status")->text(), "Welcome to Rellodan");
  EXPECT_EQ(child<QLabel>(board, "label_playername3")->text(), "<Waiting>");
  EXPECT_EQ(child(board, "label_playername3")->toolTip(), "Klick");
  EXPECT_EQ(child(board, "label_playername2")->geometry(), QRect(335, 471, 158, 19));
  // piece_32 is seat 3's pawn 2, sized 16×23 like a pawn picture.
  EXPECT_EQ(child(board, "piece_32")->geometry(), QRect(361, 102, 16, 23));
  EXPECT_TRUE(child(board, "button_start")->isHidden());
  EXPECT_TRUE(child(board, "panel_error")->isHidden());

  play::GameBoard& model = board.model();
  model.setOwnSlot(2);
  model.setCaption(2, "Bob");
  // The model takes plus-separated notice strings; after these, seat 2 has the turn and piece_23
  // stands on square 50, as checked below.
  model.startthegame("Ann+1+0+0+0+t+f+1+0+0+");
  model.getnextplayer("2+1+");
  model.movehim("2+4+3+50+41+20+0+0+0+0+0+0+0+f+");
  // Marker 7 is written straight into the view over square 60 for seat 2; changed() then has the
  // widgets read it, showing piece_gray7 on that rectangle.
  model.view().marker(7) = {true, geometry::markerRect(2, 60), 2, 3};
  model.changed();

  EXPECT_EQ(child<QLabel>(board, "label_status")->text(), "Your Turn.");
  EXPECT_EQ(child<QLabel>(board, "label_log")->text(), "You have moved a pawn.");
  EXPECT_EQ(child<QLabel>(board, "label_penalty")->text(), "Doubles Penalty: ON");
  EXPECT_EQ(child<QLabel>(board, "label_limit")->text(), "Block Limit: None");
  EXPECT_FALSE(child(board, "image_turn2")->isHidden());
  EXPECT_TRUE(child(board, "image_turn1")->isHidden());
  EXPECT_EQ(child(board, "dice_1")->geometry(), QRect(356, 427, 32, 32));
  EXPECT_EQ(child(board, "piece_23")->pos(), geometry::squarePlace(50));
  // Seat 2's progress picture is 20 wide after one pawn moved and reaches its full 150 once seat 2
  // wins.
  EXPECT_EQ(child(board, "image_progress2")->geometry(), QRect(573, 106, 20, 17));
  EXPECT_FALSE(child(board, "image_bonus1")->isHidden());
  EXPECT_EQ(child(board, "image_bonus1")->geometry(), QRect(268, 271, 32, 28));
  EXPECT_FALSE(child(board, "label_team3")->isHidden());
  EXPECT_FALSE(child(board, "image_x4")->isHidden());
  EXPECT_TRUE(child(board, "piece_41")->isHidden());
  EXPECT_FALSE(child(board, "piece_gray7")->isHidden());
  EXPECT_EQ(child(board, "piece_gray7")->geometry(), geometry::markerRect(2, 60));
  EXPECT_FALSE(child<PictureWidget>(board, "piece_gray7")->picture().isNull());

  model.winner("2+");
  EXPECT_FALSE(child(board, "image_winner2")->isHidden());
  EXPECT_EQ(child(board, "image_progress2")->width(), 150);
}

TEST(BoardWidget, ReportsTheClicks) {
  BoardWidget board;
  board.show();
  // Marker 11 over square 20, seat 4's pass button, an error and hosting are set so that every
  // widget clicked below is present.
  board.model().view().marker(11) = {true, geometry::markerRect(1, 20), 1, 2};
  board.model().view().seat(4).passButton = true;
  board.model().view().error = {true, "That is not a valid move."};
  board.model().setHosting(true);

  QSignalSpy dice(&board, &BoardWidget::diceClicked);
  QSignalSpy pawns(&board, &BoardWidget::pawnReleased);
  QSignalSpy markers(&board, &BoardWidget::markerClicked);
  QSignalSpy passes(&board, &BoardWidget::passClicked);
  QSignalSpy starts(&board, &BoardWidget::startClicked);
  QSignalSpy oks(&board, &BoardWidget::errorOkClicked);

  // These clicks go straight to each widget, without hit-testing through the window.
  QTest::mouseClick(child(board, "dice_2"), Qt::LeftButton);
  QTest::mouseClick(child(board, "piece_34"), Qt::RightButton);
  QTest::mouseClick(child(board, "piece_gray11"), Qt::LeftButton);
  QTest::mouseClick(child(board, "button_pass4"), Qt::LeftButton);
  QTest::mouseClick(child(board, "button_start"), Qt::LeftButton);
  QTest::mouseClick(child(board, "Image3"), Qt::LeftButton);

  EXPECT_EQ(dice.size(), 1);
  ASSERT_EQ(pawns.size(), 1);
  // piece_34 is seat 3's pawn 4; the signal carries seat, pawn and the button, here the right one.
  EXPECT_EQ(pawns[0], (QVariantList{3, 4, QVariant::fromValue(Qt::RightButton)}));
  EXPECT_EQ(markers.size(), 1);
  EXPECT_EQ(markers[0][0].toInt(), 11);
  ASSERT_EQ(passes.size(), 1);
  EXPECT_EQ(passes[0][0].toInt(), 4);
  EXPECT_EQ(starts.size(), 1);
  EXPECT_EQ(oks.size(), 1);
  EXPECT_EQ(child<QLabel>(board, "label_error")->text(), "That is not a valid move.");
}

TEST(BoardWidget, AtAScaleEverythingIsLargerDrawnAtItsSizeAndClicksStillHit) {
  constexpr qreal kScale = 1.6;
  BoardWidget board;
  board.model().view().marker(11) = {true, geometry::markerRect(1, 20), 1, 2};
  board.model().view().seat(4).passButton = true;
  board.model().view().dice[0].place = geometry::seatWidgets(2).turnDice1;
  board.model().setHosting(true);
  board.setScale(kScale);
  board.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&board));

  EXPECT_TRUE(isScaled(board.geometry(), QRect(4, 2, 756, 512), kScale));
  EXPECT_TRUE(
      isScaled(child(board, "label_playername2")->geometry(), QRect(335, 471, 158, 19), kScale));
  // 13 × 1.6 = 20.8, so the name labels use a 21-pixel font.
  EXPECT_EQ(child(board, "label_playername2")->font().pixelSize(), qRound(13 * kScale));
  // A picture is painted with as many pixels as it covers, not stretched from its small size.
  for (const char* name : {"theboard", "piece_34", "dice_1", "piece_gray11"}) {
    SCOPED_TRACE(name);
    auto* widget = child<PictureWidget>(board, name);
    // Device pixels divided by the widget's ratio give the painted logical size, which must match
    // the scaled widget within a pixel, for example about 806 for the 504-wide board.
    const QSizeF painted = widget->picture().size() / widget->devicePixelRatioF();
    EXPECT_NEAR(painted.width(), widget->width(), 1.0);
    EXPECT_NEAR(painted.height(), widget->height(), 1.0);
  }

  // Clicks go through the window, so the widget under the pointer is found as for a user.
  QSignalSpy dice(&board, &BoardWidget::diceClicked);
  QSignalSpy pawns(&board, &BoardWidget::pawnReleased);
  QSignalSpy markers(&board, &BoardWidget::markerClicked);
  QSignalSpy passes(&board, &BoardWidget::passClicked);
  QSignalSpy starts(&board, &BoardWidget::startClicked);
  const QWidget* theboard = board.theboardPanel();
  // Each click turns a logical board point into a 1×1 rect and scales it with toScreen. The point
  // is then mapped from the board panel into the board widget and sent to the window, so Qt picks
  // the widget under the pointer.
  const auto clickAt = [&](const QPoint& logical) {
    const QPoint onScreen =
        theboard->mapTo(&board, board.toScreen(QRect(logical, QSize(1, 1))).topLeft());
    QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, onScreen);
  };
  const QRect marker = geometry::markerRect(1, 20);
  // (30, 30) falls near the far corner of a 32×32 die, so it only lands on the die if the die
  // widget was scaled as well.
  clickAt(board.model().view().dice[0].place + QPoint(30, 30));  // near its far corner
  // (14, 20) is inside the 16×23 pawn at seat 3's fourth start spot, near its lower right.
  clickAt(geometry::startSpot(3, 4) + QPoint(14, 20));
  clickAt(marker.center());
  clickAt(geometry::seatWidgets(4).passButton + QPoint(3, 3));
  clickAt(geometry::kStartButtonPlace + QPoint(3, 3));

  EXPECT_EQ(dice.size(), 1);
  ASSERT_EQ(pawns.size(), 1);
  // Only seat and pawn are compared here, not the button.
  EXPECT_EQ(pawns[0].mid(0, 2), (QVariantList{3, 4}));
  ASSERT_EQ(markers.size(), 1);
  EXPECT_EQ(markers[0][0].toInt(), 11);
  ASSERT_EQ(passes.size(), 1);
  EXPECT_EQ(passes[0][0].toInt(), 4);
  EXPECT_EQ(starts.size(), 1);
}

TEST(BoardWidget, WarningAnimatesEveryHundredMillisecondsThenHides) {
  BoardWidget board;
  board.model().setOwnSlot(1);
  board.model().warning("1+2+3+");
  auto* warning = child<PictureWidget>(board, "animated_warning");
  EXPECT_FALSE(warning->isHidden());
  // For the notice "1+2+3+" the warning appears at startSpot(1, 2).
  EXPECT_EQ(warning->pos(), geometry::startSpot(1, 2));
  const QPixmap first = warning->picture();
  // A new cache key shows the frame changed within a second; the animation then ends on its own
  // within five seconds and clears the view's running flag.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return warning->picture().cacheKey() != first.cacheKey(); }, 1000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return warning->isHidden(); }, 5000));
  EXPECT_FALSE(board.model().view().warning.running);
}

}  // namespace

namespace {

// Logical position of a named widget on an unscaled board.
QPoint pawnAt(const BoardWidget& board, const char* name) { return child(board, name)->pos(); }

TEST(BoardWidgetMotion, AMovedPawnSlidesTheMirrorAtOnceAndTheNextNoticeEndsIt) {
  BoardWidget board;
  play::GameBoard& model = board.model();
  model.setOwnSlot(2);
  model.movehim("1+1+1+9+8+0+0+0+0+0+0+0+0+f+");
  // The model's state takes the new square at once while the widget still slides toward it.
  EXPECT_EQ(model.state().position(1, 1), 9);  // the mirror does not wait
  EXPECT_TRUE(board.animating());
  EXPECT_NE(pawnAt(board, "piece_11"), geometry::squarePlace(9));
  // The next notice ends the slide and puts the pawn on its square.
  model.getnextplayer("2+1+");
  EXPECT_FALSE(board.animating());
  EXPECT_EQ(pawnAt(board, "piece_11"), geometry::squarePlace(9));

  // Left alone, a slide ends by itself on its square and the timer stops.
  model.movehim("1+1+1+12+8+0+0+0+0+0+0+0+0+f+");
  EXPECT_TRUE(board.animating());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !board.animating(); }, 5000));
  EXPECT_EQ(pawnAt(board, "piece_11"), geometry::squarePlace(12));
}

TEST(BoardWidgetMotion, ACaptureLetsTheCapturingPawnArriveFirst) {
  BoardWidget board;
  play::GameBoard& model = board.model();
  model.movehim("2+1+1+12+8+0+0+0+0+0+0+0+0+f+");
  model.getnextplayer("1+1+");
  model.movehim("1+1+1+12+8+0+0+0+0+0+0+0+0+f+");
  // sendback sends seat 2's pawn 1, which has stood on square 12 since the first notice, back to
  // its start spot once the capturer has arrived.
  model.sendback("1+2+1+0+");
  EXPECT_TRUE(board.animating());
  EXPECT_EQ(pawnAt(board, "piece_21"), geometry::squarePlace(12));  // waits for the capturer
  EXPECT_TRUE(QTest::qWaitFor([&] { return !board.animating(); }, 5000));
  EXPECT_EQ(pawnAt(board, "piece_11"), geometry::squarePlace(12));
  EXPECT_EQ(pawnAt(board, "piece_21"), geometry::startSpot(2, 1));
}

TEST(BoardWidgetMotion, WithAnimationOffPawnsJump) {
  BoardWidget board;
  play::GameBoard& model = board.model();
  model.movehim("1+1+1+9+8+0+0+0+0+0+0+0+0+f+");
  ASSERT_TRUE(board.animating());
  board.setAnimateMoves(false);  // ends the running slide too
  EXPECT_FALSE(board.animating());
  EXPECT_EQ(pawnAt(board, "piece_11"), geometry::squarePlace(9));
  model.movehim("1+1+1+20+8+0+0+0+0+0+0+0+0+f+");
  // The penalty notice sends pawn 1 back to its start spot at once, with no slide.
  model.gotpenalty("1+1+0+6+6+");
  EXPECT_FALSE(board.animating());
  EXPECT_EQ(pawnAt(board, "piece_11"), geometry::startSpot(1, 1));
}

}  // namespace
