// The board picture: the cross-shaped track, the start areas and the HOME centre, drawn from
// the geometry tables that place the pawns.
#pragma once

class QPainter;

namespace art {

// Paints the 504 x 504 board in logical coordinates.
void paintBoard(QPainter& painter);

}  // namespace art
