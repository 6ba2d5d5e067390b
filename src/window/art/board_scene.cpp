/*
 * Paints a BoardScene in layers: the cached board at kBoardPlace, the turn frame of the seat to
 * move, each seat's pawns at the places placeWithBlocks gives, the two rolled dice, then bonus
 * widgets and markers. Every picture comes from the art.h functions at the given ratio.
 */
#include "window/art/board_scene.h"

#include "window/art/art.h"

#include <QPainter>

namespace art {

using namespace geometry;

void paintScene(QPainter& painter, const BoardScene& scene, qreal dpr) {
  painter.drawPixmap(kBoardPlace, board(dpr));
  if (scene.seatToMove != 0) {
    painter.drawPixmap(seatWidgets(scene.seatToMove).turnFrame, turnFrame(scene.seatToMove, dpr));
  }
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    const QPixmap picture = pawn(seat, dpr);
    for (const QPoint& place : placeWithBlocks(seat, scene.positions[seat - 1])) {
      painter.drawPixmap(place, picture);
    }
  }
  for (int i = 0; i < 2; ++i) painter.drawPixmap(scene.dicePlaces[i], die(scene.dice[i], dpr));
  // The doubles dice lie under the markers, the tokens above them.
  const auto paintBonuses = [&](bool dice) {
    // Bonus slot n reads scene.bonuses[n - 1]. A value of 0 or less leaves the slot empty, and for
    // a doubles die the value is also the face drawn.
    for (int n = 1; n <= 8; ++n) {
      const int value = scene.bonuses[n - 1];
      const BonusWidget& widget = bonusWidget(n);
      if (value <= 0 || (widget.kind == BonusKind::DoublesDie) != dice) continue;
      const QPixmap picture = dice                                     ? die(value, dpr)
                              : widget.kind == BonusKind::CaptureToken ? token(Token::Capture, dpr)
                                                                       : token(Token::Home, dpr);
      painter.drawPixmap(widget.place, picture);
    }
  };
  paintBonuses(true);
  for (const BoardScene::Marker& m : scene.markers) {
    const QRect rect = markerRect(m.seat, m.target);
    // A rectangle wider than tall takes the Wide marker.
    const MarkerShape shape = rect.width() > rect.height() ? MarkerShape::Wide : MarkerShape::Tall;
    painter.drawPixmap(rect.topLeft(), marker(m.seat, shape, dpr));
  }
  paintBonuses(false);
}

}  // namespace art
