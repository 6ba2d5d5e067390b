// A whole board painted in one pass from a game position: the board, the pawns placed by the
// placement rule (blocks offset as a game would draw them), dice, bonus widgets and markers.
// Used for previews of the art and to measure drawing speed.
#pragma once

#include "window/board_geometry.h"

#include <QPoint>

#include <array>
#include <vector>

class QPainter;

namespace art {

struct BoardScene {
  struct Marker {
    int seat;
    int target;
  };
  std::array<geometry::SeatPositions, geometry::kSeatCount> positions{};
  int seatToMove = 0;  // its turn frame is shown; 0 = none
  std::array<int, 2> dice{};
  std::array<QPoint, 2> dicePlaces{};
  std::array<int, 8> bonuses{};  // image_bonus1 ... image_bonus8
  std::vector<Marker> markers;
};

// Paints the scene in logical coordinates relative to panel_theboard's top-left corner.
void paintScene(QPainter& painter, const BoardScene& scene, qreal dpr);

}  // namespace art
