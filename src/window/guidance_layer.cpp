/*
 * Paints the guidance over the board at the board's scale and animates it with a timer-driven
 * pulse. setScene repaints both the old and the new area; only a changed guidance restarts the
 * pulse and starts or stops the timer. tick advances the pulse until it reports done, then stops
 * the timer. paintEvent draws, in order: die glows, a start-disc ring when a movable pawn waits at
 * start, pawn glows, then the selection ring.
 */
#include "window/guidance_layer.h"

#include "window/board_geometry.h"

#include <QPainter>
#include <QRadialGradient>

namespace {

using geometry::kDieSize;
using geometry::kPawnSize;

// Extra logical pixels round each die and pawn in the repaint area. They cover glows that extend
// beyond the rectangles, up to 5 for a pawn and 4 for a die.
constexpr int kGlowMargin = 6;
// Warm light that reads on every colour of the board without shouting.
constexpr QColor kGlow{255, 236, 150};
constexpr QColor kRing{255, 255, 255};

QRect pawnRect(QPoint place) { return {place, kPawnSize}; }

// Round the start disc, just outside its rim.
QRect discRect(int seat) {
  const int r = geometry::kStartDiscRadius + 5;
  return {geometry::startDiscCentre(seat) - QPoint(r, r), QSize(2 * r, 2 * r)};
}

// True when some pawn both has a move and waits in the start area. In that case the seat's disc
// gets a ring.
bool enteringPawn(const GuidanceLayer::Scene& scene) {
  for (int p = 1; p <= play::kPawnCount; ++p) {
    if (scene.guidance.movable[p - 1] && scene.waiting[p - 1]) return true;
  }
  return false;
}

void paintDiscRing(QPainter& painter, int seat, qreal level) {
  const QRectF ring = QRectF(discRect(seat)).adjusted(2, 2, -2, -2);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 110), 5));
  painter.drawEllipse(ring);
  QColor light = kRing;
  // The ring's alpha runs from 0.55 at level 0 to 1.0 at level 1, so it never fades out entirely.
  light.setAlphaF(0.55 + 0.45 * level);
  painter.setPen(QPen(light, 2.5));
  painter.drawEllipse(ring);
}
QRect dieRect(QPoint place) { return {place, kDieSize}; }

void paintPawnGlow(QPainter& painter, QPoint place, qreal level) {
  // The glow extends 5 pixels beyond the pawn on each side and 4 above and below. Its gradient
  // holds its colour out to 45% of the radius, then fades to clear.
  const QRectF glow = QRectF(pawnRect(place)).adjusted(-5, -4, 5, 4);
  QRadialGradient gradient(glow.center(), glow.height() / 2);
  QColor centre = kGlow;
  centre.setAlphaF(0.85 * level);
  QColor edge = kGlow;
  edge.setAlpha(0);
  gradient.setColorAt(0.45, centre);
  gradient.setColorAt(1.0, edge);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(glow);
}

void paintSelectedRing(QPainter& painter, QPoint place) {
  const QRectF ring = QRectF(pawnRect(place)).adjusted(-4, -3, 4, 3);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0, 0, 0, 120), 4));
  painter.drawEllipse(ring);
  painter.setPen(QPen(kRing, 2));
  painter.drawEllipse(ring);
}

void paintDieGlow(QPainter& painter, QPoint place, qreal level) {
  const QRectF glow = QRectF(dieRect(place)).adjusted(-4, -4, 4, 4);
  QColor fill = kGlow;
  fill.setAlphaF(0.45 * level);
  QColor line = kGlow;
  line.setAlphaF(level);
  painter.setPen(QPen(line, 2));
  painter.setBrush(fill);
  painter.drawRoundedRect(glow, 7, 7);
}

}  // namespace

GuidanceLayer::GuidanceLayer(QWidget* parent, int pulseFrames)
    : QWidget(parent), pulse_(pulseFrames) {
  setObjectName(QStringLiteral("guidance"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  timer_.setInterval(play::Pulse::kFrameMs);
  connect(&timer_, &QTimer::timeout, this, &GuidanceLayer::tick);
}

void GuidanceLayer::setScene(const Scene& scene) {
  // An identical scene does nothing. A scene in which only pawns or dice moved is repainted, but
  // the pulse carries on undisturbed.
  if (scene == scene_) return;
  const bool changed = !(scene.guidance == scene_.guidance);
  // Both the old and the new area are invalidated, so a highlight that moved leaves no trace
  // behind.
  update(area(scene_));
  scene_ = scene;
  update(area(scene_));
  if (!changed) return;
  pulse_.restart();
  // An empty guidance stops the timer at once, and paintEvent then draws nothing.
  if (scene_.guidance.any()) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

void GuidanceLayer::tick() {
  // The area is repainted even on the frame that stops the timer, so the glow holds at the pulse's
  // final level.
  if (!pulse_.advance()) timer_.stop();
  update(area(scene_));
}

void GuidanceLayer::setScale(qreal scale) {
  scale_ = scale;
  update();
}

QRegion GuidanceLayer::area(const Scene& scene) const {
  const play::Guidance& shown = scene.guidance;
  const int m = kGlowMargin;
  QRegion region;
  // Logical rectangles, shown at the scale; a pixel more all round for the rounded edges.
  const auto add = [&](const QRect& logical) {
    // Example: at scale 1.5, a rectangle 20 wide at x=10 becomes x=15 and 30 wide, then grows by
    // one pixel on every side.
    const QRectF shownRect(logical.x() * scale_, logical.y() * scale_, logical.width() * scale_,
                           logical.height() * scale_);
    region += shownRect.toAlignedRect().adjusted(-1, -1, 1, 1);
  };
  if (shown.dice) {
    for (QPoint die : scene.dice) add(dieRect(die).adjusted(-m, -m, m, m));
  }
  for (int p = 1; p <= play::kPawnCount; ++p) {
    if (shown.movable[p - 1] || shown.selected == p) {
      add(pawnRect(scene.pawns[p - 1]).adjusted(-m, -m, m, m));
    }
  }
  // The disc rectangle already lies outside the rim, so it gets no further margin.
  if (enteringPawn(scene)) add(discRect(shown.seat));
  return region;
}

void GuidanceLayer::paintEvent(QPaintEvent*) {
  const play::Guidance& shown = scene_.guidance;
  if (!shown.any()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale_, scale_);
  const qreal level = pulse_.level();
  if (shown.dice) {
    for (QPoint die : scene_.dice) paintDieGlow(painter, die, level);
  }
  if (enteringPawn(scene_)) paintDiscRing(painter, shown.seat, level);
  for (int p = 1; p <= play::kPawnCount; ++p) {
    if (shown.movable[p - 1]) paintPawnGlow(painter, scene_.pawns[p - 1], level);
  }
  // The selection ring ignores the pulse level and stays steady.
  if (shown.selected != 0) paintSelectedRing(painter, scene_.pawns[shown.selected - 1]);
}
