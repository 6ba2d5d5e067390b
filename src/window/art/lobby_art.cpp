/*
 * Builds the lobby picture through cachedPicture under the key "lobby": a felt ground with a fixed
 * mid-game BoardScene from gameInPlay, painted scaled down into its middle.
 */
#include "window/art/lobby_art.h"

#include "widgets/canvas.h"
#include "widgets/palette.h"
#include "widgets/picture_cache.h"
#include "window/art/board_scene.h"

#include <QRadialGradient>

namespace art {

namespace {

constexpr int kMargin = 8;

// Every seat under way, seat 1 on turn after doubles of 5, one marker offered.
BoardScene gameInPlay() {
  BoardScene scene;
  scene.positions = {{
      {9, 26, 71, 0},
      {44, 60, 84, 0},
      {61, 3, 0, 0},
      {25, 40, 92, 100},
  }};
  scene.seatToMove = 1;
  scene.dice = {5, 5};
  // Both dice use the rolled-dice slots, the second 11 px lower than the first.
  scene.dicePlaces = {QPoint{geometry::kRolledDie1Left, geometry::kRolledDiceTop + 6},
                      QPoint{geometry::kRolledDie2Left, geometry::kRolledDiceTop + 17}};
  scene.markers = {{1, 31}};
  return scene;
}

void paintLobby(QPainter& painter, qreal dpr) {
  const QRectF whole(QPointF(0, 0), kLobbyPictureSize);
  QRadialGradient felt(whole.center(), whole.width() * 0.65);
  felt.setColorAt(0, colours::kFelt.lighter(135));
  felt.setColorAt(1, colours::kFelt.darker(160));
  painter.setPen(Qt::NoPen);
  painter.setBrush(felt);
  painter.drawRoundedRect(whole, 6, 6);

  // The board fills the height, in the middle, with a soft shadow under it.
  const qreal side = kLobbyPictureSize.height() - 2 * kMargin;
  // For the 400 x 339 picture, side is 339 - 16 = 323, and the board's left edge lands at (400 -
  // 323) / 2 = 38.5.
  const QPointF corner((kLobbyPictureSize.width() - side) / 2, kMargin);
  painter.setBrush(QColor(0, 0, 0, 90));
  painter.drawRoundedRect(QRectF(corner + QPointF(3, 4), QSizeF(side, side)), 6, 6);
  painter.save();
  painter.translate(corner);
  // The scale maps the board width plus 2 onto side, about 323 / 506 = 0.64 for a 504 wide board;
  // the shadow above uses the same side.
  const qreal scale = side / (geometry::kBoardSize.width() + 2);
  painter.scale(scale, scale);
  paintScene(painter, gameInPlay(), dpr);
  painter.restore();
}

}  // namespace

QPixmap lobbyPicture(qreal dpr) {
  return cachedPicture(QStringLiteral("lobby"), kLobbyPictureSize, dpr,
                       [dpr](QPainter& painter) { paintLobby(painter, dpr); });
}

}  // namespace art
