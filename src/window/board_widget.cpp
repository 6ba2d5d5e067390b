/*
 * Builds and hosts the board area. The constructor creates every picture, label and button once,
 * as children of panel_board and panel_theboard, and hands each to layout_ at its unscaled place
 * from geometry. Qt stacks siblings in creation order, so the sequence in buildBoard decides which
 * widget lies over which. Clicks and context-menu requests become signals and key presses go to
 * keys_ first. Model changes, scale changes and screen changes all re-show the view through
 * showView, while two timers drive the warning's blinking through model_.warningTick and pawn
 * motion through placePawns.
 */
#include "window/board_widget.h"

#include "widgets/canvas.h"
#include "widgets/control_art.h"
#include "widgets/image_button.h"
#include "widgets/palette.h"
#include "widgets/plain_text.h"
#include "window/board_geometry.h"
#include "window/board_speech.h"
#include "window/focus_ring.h"
#include "window/guidance_layer.h"
#include "window/picture_widget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace {

using namespace geometry;

// panel_board in the main window's client area, panel_theboard inside it.
constexpr QRect kPanelBoard{4, 2, 756, 512};
// panel_theboard's place inside panel_board; its size is also the unscaled size of the guidance
// layer.
constexpr QRect kPanelTheboard{4, 4, 505, 505};
// 100 ms per warning frame; with kWarningFrames at 20 that is two seconds of blinking.
constexpr int kWarningFrameMs = 100;
// 16 ms per motion step, about 60 steps a second.
constexpr int kMotionFrameMs = 16;
// Relative to panel_error, the parent of the error text and its OK button.
constexpr QRect kErrorText{8, 10, 337, 40};
constexpr QPoint kErrorOk{151, 55};
// Left-aligned rule labels use this width; the right-aligned ones use kRuleLabelRightWidth with
// the same height.
constexpr QSize kRuleLabelSize{124, 15};
constexpr QSize kTeamLabelSize{56, 15};

// numbered("image_turn", 2) gives "image_turn2".
QString numbered(const char* name, int n) { return QLatin1String(name) + QString::number(n); }

// "Yellow turn frame" and the like: a seat's widget as a screen reader names it.
QString seatNamed(int seat, const char* what) {
  return play::seatColourName(seat) + QLatin1Char(' ') + QLatin1String(what);
}

}  // namespace

BoardWidget::BoardWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("panel_board"));
  setAccessibleName(QStringLiteral("Game board"));
  // The chat entry keeps the keyboard until the board is clicked or F6 hands it over.
  setFocusPolicy(Qt::ClickFocus);
  // Places handed to layout_ are in unscaled board pixels; paintEvent scales its painter by
  // layout_.scale() to match.
  layout_.place(this, kPanelBoard);
  buildBoard();
  buildRightSide();
  warningTimer_.setInterval(kWarningFrameMs);
  connect(&warningTimer_, &QTimer::timeout, this, [this] { model_.warningTick(); });
  // PreciseTimer asks Qt for millisecond accuracy so motion steps stay even.
  motionTimer_.setTimerType(Qt::PreciseTimer);
  motionTimer_.setInterval(kMotionFrameMs);
  connect(&motionTimer_, &QTimer::timeout, this, &BoardWidget::placePawns);
  clock_.start();
  // The callback is set before the first showView, so every later model change redraws; the direct
  // call shows the initial view.
  model_.setOnChange([this] { showView(); });
  showView();
}

PictureWidget* BoardWidget::picture(const QString& name, QWidget* parent, bool clickable) {
  auto* widget = new PictureWidget(name, parent);
  // Pictures that take no clicks let them through to what lies below.
  widget->setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
  return widget;
}

QLabel* BoardWidget::label(const QString& name, QWidget* parent, int pixels) {
  // Names and the texts made from them come from the wire.
  QLabel* widget = newPlainLabel(parent);
  widget->setObjectName(name);
  QFont font = art::pixelFont(pixels);
  // Narrow enough for the longest captions in their fixed widths.
  font.setStretch(QFont::SemiCondensed);
  widget->setFont(font);
  layout_.setFontPixels(widget, pixels);
  return widget;
}

ImageButton* BoardWidget::button(const QString& name, QWidget* parent) {
  auto* widget = new ImageButton(parent);
  widget->setObjectName(name);
  return widget;
}

void BoardWidget::buildBoard() {
  panelTheboard_ = new QWidget(this);
  panelTheboard_->setObjectName(QStringLiteral("panel_theboard"));
  panelTheboard_->setAccessibleName(QStringLiteral("Board"));
  layout_.place(panelTheboard_, kPanelTheboard);
  QWidget* board = panelTheboard_;

  // Created first, so it lies under every other child of panel_theboard.
  theboard_ = picture(QStringLiteral("theboard"), board);
  theboard_->setAccessibleName(QStringLiteral("Track"));
  layout_.place(theboard_, QRect(kBoardPlace, kBoardSize));
  for (int s = 1; s <= kSeatCount; ++s) {
    seat(s).turnFrame = picture(numbered("image_turn", s), board);
    seat(s).turnFrame->setAccessibleName(seatNamed(s, "turn frame"));
    layout_.place(seat(s).turnFrame, QRect(seatWidgets(s).turnFrame, kTurnFrameSize));
  }
  for (int s = 1; s <= kSeatCount; ++s) {
    QLabel* name = label(numbered("label_playername", s), board, 13);
    layout_.place(name, QRect(seatWidgets(s).nameLabel, kNameLabelSize));
    // Per the table, seats 2 and 3 right-align their names.
    name->setAlignment((seatWidgets(s).nameRightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                       Qt::AlignVCenter);
    QPalette palette = name->palette();
    palette.setColor(QPalette::WindowText, art::nameColour(s));
    name->setPalette(palette);
    // The menu request is re-emitted with the seat number and the label's point mapped to global
    // screen coordinates.
    name->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(name, &QLabel::customContextMenuRequested, this, [this, s, name](const QPoint& at) {
      emit nameLabelMenuRequested(s, name->mapToGlobal(at));
    });
    seat(s).name = name;
  }
  for (int s = 1; s <= kSeatCount; ++s) {
    seat(s).eyes = picture(numbered("image_eyes", s), board);
    seat(s).eyes->setAccessibleName(seatNamed(s, "seat just watching"));
    layout_.place(seat(s).eyes, QRect(seatWidgets(s).eyes, kEyesSize));
  }
  // Under the pawns and dice it lights up.
  guidance_ = new GuidanceLayer(board);
  guidance_->setAccessibleName(QStringLiteral("Highlights"));
  // Covers all of panel_theboard from its corner; created after turn frames, names and eyes and
  // before pawns and dice, so it lies between them.
  layout_.place(guidance_, QRect(QPoint(0, 0), kPanelTheboard.size()));
  for (int s = 1; s <= kSeatCount; ++s) {
    for (int p = 1; p <= play::kPawnCount; ++p) {
      // Pawns take clicks; object names join seat and pawn, e.g. piece_23 for seat 2 pawn 3.
      PictureWidget* pawn = picture(QStringLiteral("piece_%1%2").arg(s).arg(p), board, true);
      pawn->setAccessibleName(play::pawnName(s, p));
      connect(pawn, &PictureWidget::released, this,
              [this, s, p](Qt::MouseButton b) { emit pawnReleased(s, p, b); });
      seat(s).pawns[p - 1] = pawn;
    }
  }
  for (int n = 1; n <= 2; ++n) {
    dice_[n - 1] = picture(numbered("dice_", n), board, true);
    dice_[n - 1]->setAccessibleName(numbered("Die ", n));
    // Both dice feed the same diceClicked signal.
    connect(dice_[n - 1], &PictureWidget::clicked, this, &BoardWidget::diceClicked);
  }
  // Bonuses of the DoublesDie kind (3 and 4) get the die size, tokens the token size.
  const auto bonus = [&](int n) {
    bonuses_[n - 1] = picture(numbered("image_bonus", n), board);
    bonuses_[n - 1]->setAccessibleName(play::bonusName(n));
    const BonusWidget& widget = bonusWidget(n);
    layout_.place(
        bonuses_[n - 1],
        QRect(widget.place, widget.kind == BonusKind::DoublesDie ? kDieSize : kTokenSize));
  };
  const auto winner = [&](int s) {
    seat(s).winner = picture(numbered("image_winner", s), board);
    seat(s).winner->setAccessibleName(seatNamed(s, "seat wins"));
    layout_.place(seat(s).winner, QRect(seatWidgets(s).winnerPlate, kWinnerSize));
  };
  const auto marker = [&](int n) {
    markers_[n - 1] = picture(numbered("piece_gray", n), board, true);
    markers_[n - 1]->setAccessibleName(numbered("Target marker ", n));
    connect(markers_[n - 1], &PictureWidget::clicked, this, [this, n] { emit markerClicked(n); });
  };
  const auto pass = [&](int s) {
    seat(s).pass = button(numbered("button_pass", s), board);
    seat(s).pass->setAccessibleName(QStringLiteral("Pass"));
    layout_.place(seat(s).pass, seatWidgets(s).passButton);
    seat(s).pass->setPicture([](qreal dpr) { return art::button(art::Button::Pass, dpr); },
                             art::buttonSize(art::Button::Pass));
    connect(seat(s).pass, &ImageButton::clicked, this, [this, s] { emit passClicked(s); });
  };
  const auto notPlaying = [&](int s) {
    seat(s).notPlaying = picture(numbered("image_x", s), board);
    seat(s).notPlaying->setAccessibleName(seatNamed(s, "seat not playing"));
    // Called only for seats 3 and 4, the ones whose table entry holds a place to dereference.
    layout_.place(seat(s).notPlaying, QRect(*seatWidgets(s).notPlaying, kNotPlayingSize));
  };
  // This interleaved order is the stacking order. Bonus 3 lies under the winner plates of seats 1
  // and 2, and bonus 4 and markers 1 to 8 lie under the pass buttons and not-playing crosses.
  // Markers 9 to 12 go above those, and the remaining bonus tokens go above every marker.
  bonus(3);
  winner(1);
  winner(2);
  bonus(4);
  for (int n = 1; n <= 8; ++n) marker(n);
  pass(1);
  pass(4);
  pass(2);
  notPlaying(3);
  notPlaying(4);
  winner(4);
  winner(3);
  pass(3);
  for (int n = 9; n <= play::kMarkers; ++n) marker(n);
  for (int n : {1, 2, 5, 6, 7, 8}) bonus(n);
  // Created after every marker, so the ring is drawn over them.
  focusRing_ = new FocusRing(board);

  start_ = button(QStringLiteral("button_start"), board);
  start_->setAccessibleName(QStringLiteral("Start Game"));
  layout_.place(start_, kStartButtonPlace);
  start_->setPicture([](qreal dpr) { return art::button(art::Button::StartGame, dpr); },
                     art::buttonSize(art::Button::StartGame));
  connect(start_, &ImageButton::clicked, this, &BoardWidget::startClicked);
  // Team labels get their fixed captions from the table, TEAM: A for seats 1 and 2 and TEAM: B for
  // 3 and 4, in each seat's name colour.
  for (int s = 1; s <= kSeatCount; ++s) {
    QLabel* team = label(numbered("label_team", s), board, 11);
    team->setText(QString::fromLatin1(seatWidgets(s).teamCaption));
    layout_.place(team, QRect(seatWidgets(s).teamLabel, kTeamLabelSize));
    QPalette palette = team->palette();
    palette.setColor(QPalette::WindowText, art::nameColour(s));
    team->setPalette(palette);
    seat(s).team = team;
  }
  warning_ = picture(QStringLiteral("animated_warning"), board);
  warning_->setAccessibleName(QStringLiteral("Block Limit warning"));

  // The refusal panel covers everything, clicks included.
  errorPanel_ = picture(QStringLiteral("panel_error"), board, true);
  errorPanel_->setAccessibleName(QStringLiteral("Refused"));
  layout_.place(errorPanel_, kErrorPanel);
  // Children of errorPanel_, so kErrorText and kErrorOk are relative to the panel and hide along
  // with it.
  errorText_ = label(QStringLiteral("label_error"), errorPanel_, 19);
  layout_.place(errorText_, kErrorText);
  errorText_->setAlignment(Qt::AlignCenter);
  errorText_->setWordWrap(true);
  QPalette maroon = errorText_->palette();
  maroon.setColor(QPalette::WindowText, art::colours::kMaroon);
  errorText_->setPalette(maroon);
  ImageButton* ok = button(QStringLiteral("Image3"), errorPanel_);
  layout_.place(ok, kErrorOk);
  ok->setPicture([](qreal dpr) { return art::button(art::Button::Ok, dpr); },
                 art::buttonSize(art::Button::Ok));
  ok->setAccessibleName(QStringLiteral("OK"));
  connect(ok, &ImageButton::clicked, this, &BoardWidget::errorOkClicked);
}

void BoardWidget::buildRightSide() {
  for (int s = 1; s <= kSeatCount; ++s) {
    // Progress bars are children of panel_board itself, not of panel_theboard, matching their
    // panel_board coordinates.
    seat(s).progress = picture(numbered("image_progress", s), this);
    seat(s).progress->setAccessibleName(seatNamed(s, "progress"));
  }
  // Each right-side label is created, placed, vertically centred and coloured in one step.
  const auto text = [this](const char* name, const QRect& place, int pixels, Qt::Alignment align,
                           const QColor& colour) {
    QLabel* widget = label(QString::fromLatin1(name), this, pixels);
    layout_.place(widget, place);
    widget->setAlignment(align | Qt::AlignVCenter);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
    return widget;
  };
  const QColor black(Qt::black);
  status_ = text("label_status", kStatusLabel, 13, Qt::AlignHCenter, black);
  log_ = text("label_log", kLogLabel, 13, Qt::AlignHCenter, QColor(0, 128, 0));
  // Right-aligned labels end at 517 + 101 = 618, clear of the left-aligned column starting at 631.
  const QSize right{kRuleLabelRightWidth, kRuleLabelSize.height()};
  passing_ = text("label_passing", QRect(kPassingLabel, right), 11, Qt::AlignRight, black);
  pouncing_ = text("label_pouncing", QRect(kPouncingLabel, right), 11, Qt::AlignRight, black);
  teamGame_ = text("label_teamgame", QRect(kTeamGameLabel, right), 11, Qt::AlignRight, black);
  penalty_ = text("label_penalty", QRect(kPenaltyLabel, kRuleLabelSize), 11, Qt::AlignLeft, black);
  blocking_ =
      text("label_blocking", QRect(kBlockingLabel, kRuleLabelSize), 11, Qt::AlignLeft, black);
  limit_ = text("label_limit", QRect(kLimitLabel, kRuleLabelSize), 11, Qt::AlignLeft, black);
}

void BoardWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Scaling the painter lets the grooves and outline use unscaled places like the children.
  painter.scale(layout_.scale(), layout_.scale());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0, 0, 0, 70));
  painter.setBrush(QColor(0, 0, 0, 22));
  for (int s = 1; s <= kSeatCount; ++s) {
    const QRectF groove(seatWidgets(s).progressBar, QSize(kProgressFullWidth, kProgressHeight));
    // Each groove is the full 150 x 17 bar grown by 1.5 on every side, a faint rounded frame that
    // the progress picture, a child, is drawn over.
    painter.drawRoundedRect(groove.adjusted(-1.5, -1.5, 1.5, 1.5), 3, 3);
  }
  if (hasFocus()) {
    // In the margin round the board picture.
    const int margin = art::kFocusOutlineWidth;
    // The outline lies in panel_board's margin round panel_theboard, grown by the outline width on
    // each side.
    art::focusOutline(painter, QRectF(kPanelTheboard.adjusted(-margin, -margin, margin, margin)));
  }
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
  // keys_ returns true when it handled the key; otherwise QWidget's default handling runs.
  if (keys_ && keys_(event->key())) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void BoardWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // update() repaints so paintEvent adds or drops the focus outline.
  update();
  showFocusRing();
}

void BoardWidget::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
  showFocusRing();
}

void BoardWidget::setAnimateMoves(bool on) {
  animateMoves_ = on;
  if (on) return;
  // Turning animation off finishes the running motion and places the pawns at once, so none is
  // left partway.
  animation_.finish();
  placePawns();
}

void BoardWidget::setScale(qreal scale) {
  // An unchanged scale returns early and skips a full re-show.
  if (scale == layout_.scale()) return;
  layout_.setScale(scale);
  guidance_->setScale(scale);
  focusRing_->setScale(scale);
  // The guidance layer and focus ring take the scale themselves; showView re-places the children
  // and update() repaints this widget's grooves and outline.
  showView();
  update();
}

void BoardWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Another screen may want the pictures at another pixel ratio.
  if (event->type() == QEvent::ScreenChangeInternal) showView();
}
