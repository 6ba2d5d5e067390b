// Plates and frames laid over the board.
#pragma once

class QPainter;

namespace art {

void paintNotPlaying(QPainter& painter);             // 49 x 31
void paintWinner(QPainter& painter);                 // 133 x 77
void paintEyes(QPainter& painter);                   // 37 x 17
void paintTurnFrame(QPainter& painter, int seat);    // 171 x 169
void paintWarning(QPainter& painter, bool bright);   // 100 x 12
void paintErrorPanel(QPainter& painter);             // 353 x 97
void paintProgressBar(QPainter& painter, int seat);  // 150 x 17, stretched sideways

}  // namespace art
