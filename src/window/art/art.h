// The board's pictures: the board, pawns, dice, markers, tokens and plates, drawn on first use at
// the given device pixel ratio and cached. Each pixmap carries that ratio, so it shows at its
// logical size, crisp.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace art {

enum class MarkerShape { Wide, Tall };  // 51 x 22 on vertical squares, 22 x 51 on horizontal
enum class Token { Capture, Home };     // "+20" and "+10"

QPixmap board(qreal dpr);                                // theboard, 504 x 504
QPixmap pawn(int seat, qreal dpr);                       // 16 x 23
QPixmap die(int face, qreal dpr);                        // imagelist_dice: face 0 empty to 6
QPixmap marker(int seat, MarkerShape shape, qreal dpr);  // imagelist_gray, imagelist_gray1
QPixmap token(Token kind, qreal dpr);                    // 32 x 28
QPixmap notPlaying(qreal dpr);                           // image_xS, 49 x 31
QPixmap winner(qreal dpr);                               // image_winnerS, 133 x 77
QPixmap eyes(qreal dpr);                                 // image_eyesS, 37 x 17
QPixmap turnFrame(int seat, qreal dpr);                  // image_turnS, 171 x 169
QPixmap warning(int frame, qreal dpr);                   // animated_warning: frame 0 bright, 1 dark
QPixmap errorPanel(qreal dpr);                           // panel_error's ground, 353 x 97
QPixmap progressBar(int seat, qreal dpr);                // image_progressS, 150 x 17

struct NamedPicture {
  QString name;
  QPixmap pixmap;
};
// Every picture above, those of the controls, the title and the lobby picture, each variant
// once, with a file-friendly name.
std::vector<NamedPicture> allPictures(qreal dpr);

}  // namespace art
