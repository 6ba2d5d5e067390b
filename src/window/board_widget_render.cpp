// Drawing the view: every widget of the board area takes its place, picture, text and
// visibility from it.
#include "net/protocol.h"
#include "widgets/image_button.h"
#include "window/art/art.h"
#include "window/board_geometry.h"
#include "window/board_speech.h"
#include "window/board_widget.h"
#include "window/focus_ring.h"
#include "window/guidance.h"
#include "window/guidance_layer.h"
#include "window/picture_widget.h"

#include <QLabel>

namespace {

using play::BoardView;

// Compares before setting, so redrawing the whole view after each change leaves a label whose text
// is unchanged alone.
void setText(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// Qt sends a screen reader an update at every set, so only real changes are set.
void giveName(QWidget* widget, const QString& name) {
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void giveDescription(QWidget* widget, const QString& description) {
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace

// Redraws every widget from the model's view. dpr is the screen's pixel ratio times the layout
// scale, so a ratio of 2.0 at scale 1.5 gives pictures made at 3.0.
void BoardWidget::showView() {
  // Pictures are painted at the size they are shown, never stretched.
  const qreal dpr = devicePixelRatioF() * layout_.scale();
  const BoardView& view = model_.view();
  // view.notices counts the model's notices. A new count means a notice arrived since the last
  // draw, so the animation hears of it once, starting each slide from drawnPlaces_, where the
  // pawns are seen now. With animation off, any running slide is finished and the pawns jump.
  if (view.notices != noticesShown_) {
    noticesShown_ = view.notices;
    if (animateMoves_) {
      animation_.takeNotice(view, drawnPlaces_, nowMs());
    } else {
      animation_.finish();
    }
  }
  theboard_->setPicture([dpr] { return art::board(dpr); });
  for (int s = 1; s <= play::kSeatCount; ++s) showSeat(s, dpr);
  // Runs after the notice check above, so a slide that has just started gives the pawns their
  // first places in this same draw.
  placePawns();
  showPieces(dpr);
  start_->setVisible(view.startButton);
  showTexts();
  describe();

  const BoardView::Warning& warning = view.warning;
  layout_.place(warning_, QRect(warning.place, geometry::kWarningSize));
  warning_->setPicture([frame = warning.frame, dpr] { return art::warning(frame, dpr); });
  warning_->setVisible(warning.visible);
  // The timer starts only when it is not already active, so the redraws during a warning don't
  // restart its interval. It stops as soon as the view says the warning no longer runs.
  if (warning.running && !warningTimer_.isActive()) warningTimer_.start();
  if (!warning.running) warningTimer_.stop();

  setText(errorText_, view.error.text);
  errorPanel_->setPicture([dpr] { return art::errorPanel(dpr); });
  errorPanel_->setVisible(view.error.visible);
}

void BoardWidget::showSeat(int s, qreal dpr) {
  const BoardView::Seat& view = model_.view().seat(s);
  SeatWidgets& widgets = seat(s);
  setText(widgets.name, view.caption);
  giveName(widgets.name, play::seatColourName(s) + QStringLiteral(" seat: ") + view.caption);
  widgets.name->setToolTip(view.botName);
  widgets.turnFrame->setPicture([s, dpr] { return art::turnFrame(s, dpr); });
  widgets.turnFrame->setVisible(view.turnFrame);
  widgets.eyes->setPicture([dpr] { return art::eyes(dpr); });
  widgets.eyes->setVisible(view.eyes);
  // notPlaying may be null for a seat, and such a seat has no widget to show.
  if (widgets.notPlaying) {
    widgets.notPlaying->setPicture([dpr] { return art::notPlaying(dpr); });
    widgets.notPlaying->setVisible(view.notPlaying);
  }
  widgets.winner->setPicture([dpr] { return art::winner(dpr); });
  widgets.winner->setVisible(view.winner);
  widgets.pass->setVisible(view.passButton);
  widgets.team->setVisible(model_.view().teamLabels);
  widgets.progress->setPicture([s, dpr] { return art::progressBar(s, dpr); });
  // The bar's width comes from the view and its height is fixed; a width of 0 leaves it empty
  // after clearall.
  layout_.place(widgets.progress, QRect(geometry::seatWidgets(s).progressBar,
                                        QSize(view.progressWidth, geometry::kProgressHeight)));
  for (int p = 1; p <= play::kPawnCount; ++p) {
    const BoardView::Pawn& piece = model_.view().pawn(s, p);
    widgets.pawns[p - 1]->setPicture([s, dpr] { return art::pawn(s, dpr); });
    widgets.pawns[p - 1]->setVisible(piece.visible);
  }
}

// Each pawn goes where the animation has it at this moment, or to its resting place in the view
// when it is not moving. The place is written to drawnPlaces_, so the next notice starts its slide
// from where the pawn is seen.
void BoardWidget::placePawns() {
  const int now = nowMs();
  const BoardView& view = model_.view();
  for (int s = 1; s <= play::kSeatCount; ++s) {
    for (int p = 1; p <= play::kPawnCount; ++p) {
      const QPoint place = animation_.place(s, p, now).value_or(view.pawn(s, p).place);
      drawnPlaces_[s - 1][p - 1] = place;
      layout_.place(seat(s).pawns[p - 1], QRect(place, geometry::kPawnSize));
    }
  }
  // While a slide runs, the motion timer keeps calling back. Once none runs, the timer stops and
  // finish() ends the animation, so later draws take the view's places.
  if (animation_.running(now)) {
    if (!motionTimer_.isActive()) motionTimer_.start();
  } else {
    motionTimer_.stop();
    animation_.finish();
  }

  GuidanceLayer::Scene scene{.guidance = play::guidance(model_.state(), view),
                             .dice = {view.dice[0].place, view.dice[1].place}};
  // Seat 0 means the guidance is for no seat, and the pawn fields keep their defaults. Otherwise
  // that seat's drawn places go in, and each pawn still at protocol::kStartArea is marked waiting.
  if (const int s = scene.guidance.seat) {
    scene.pawns = drawnPlaces_[s - 1];
    for (int p = 1; p <= play::kPawnCount; ++p) {
      scene.waiting[p - 1] = model_.state().position(s, p) == protocol::kStartArea;
    }
  }
  guidance_->setScene(scene);
}

void BoardWidget::showPieces(qreal dpr) {
  const BoardView& view = model_.view();
  for (int n = 1; n <= 2; ++n) {
    dice_[n - 1]->setPicture([face = view.dice[n - 1].face, dpr] { return art::die(face, dpr); });
    layout_.place(dice_[n - 1], QRect(view.dice[n - 1].place, geometry::kDieSize));
  }
  for (int n = 1; n <= play::kBonusWidgets; ++n) {
    const BoardView::BonusWidget& bonus = view.bonus(n);
    // The picture follows the widget's kind in the geometry table, not the view. Doubles widgets
    // show a die with the bonus face, and the others show a capture or a home token.
    const geometry::BonusKind kind = geometry::bonusWidget(n).kind;
    bonuses_[n - 1]->setPicture([kind, face = bonus.face, dpr] {
      return kind == geometry::BonusKind::DoublesDie     ? art::die(face, dpr)
             : kind == geometry::BonusKind::CaptureToken ? art::token(art::Token::Capture, dpr)
                                                         : art::token(art::Token::Home, dpr);
    });
    bonuses_[n - 1]->setVisible(bonus.visible);
  }
  for (int n = 1; n <= play::kMarkers; ++n) {
    const BoardView::Marker& marker = view.marker(n);
    PictureWidget* widget = markers_[n - 1];
    // A marker is placed even while hidden, but its picture is set only when shown. A 40×20
    // rectangle gives a Wide marker, while 20×40 or a square one gives Tall.
    layout_.place(widget, marker.rect);
    if (marker.visible) {
      const art::MarkerShape shape = marker.rect.width() > marker.rect.height()
                                         ? art::MarkerShape::Wide
                                         : art::MarkerShape::Tall;
      widget->setPicture(
          [seat = marker.seat, shape, dpr] { return art::marker(seat, shape, dpr); });
    }
    widget->setVisible(marker.visible);
  }
  // Comes after the markers because the ring takes its rectangle from the focused marker's.
  showFocusRing();
}

void BoardWidget::showFocusRing() {
  const BoardView& view = model_.view();
  // focusedMarker 0 means no marker has focus. The ring grows by the outline width on each side,
  // so a 30×20 marker gets a 38×28 ring. When hidden, it is not moved.
  const bool shown =
      hasFocus() && view.focusedMarker != 0 && view.marker(view.focusedMarker).visible;
  if (shown) {
    const int margin = art::kFocusOutlineWidth;
    layout_.place(focusRing_,
                  view.marker(view.focusedMarker).rect.adjusted(-margin, -margin, margin, margin));
  }
  focusRing_->setVisible(shown);
}

// The turn line is given both to the board itself and to the status label, so either of them tells
// a screen reader whose turn it is.
void BoardWidget::describe() {
  const play::GameState& state = model_.state();
  const BoardView& view = model_.view();
  const QString turn = play::turnDescription(state, view);
  giveDescription(this, turn);
  giveDescription(status_, turn);
  for (int n = 1; n <= 2; ++n) {
    giveDescription(dice_[n - 1], play::dieDescription(state, view, n));
  }
  for (int n = 1; n <= play::kMarkers; ++n) {
    giveDescription(markers_[n - 1], play::markerDescription(state, view, n));
  }
}

void BoardWidget::showTexts() {
  const BoardView& view = model_.view();
  setText(status_, view.status);
  setText(log_, view.log);
  setText(penalty_, view.rules.penalty);
  setText(passing_, view.rules.passing);
  setText(blocking_, view.rules.blocking);
  setText(pouncing_, view.rules.pouncing);
  setText(teamGame_, view.rules.teamGame);
  setText(limit_, view.rules.limit);
}
