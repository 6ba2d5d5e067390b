// The small pictures that move over the board: pawns, die faces, target markers, bonus tokens.
#pragma once

class QPainter;
class QString;

namespace art {

void paintPawn(QPainter& painter, int seat);               // 16 x 23
void paintDie(QPainter& painter, int face);                // 32 x 32; face 0 paints nothing
void paintMarker(QPainter& painter, int seat, bool wide);  // 51 x 22 wide, 22 x 51 tall
void paintToken(QPainter& painter, const QString& text, bool gold);  // 32 x 28

}  // namespace art
