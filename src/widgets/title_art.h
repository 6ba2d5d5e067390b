// The program's title picture: the name in gold on a maroon plate with a pawn of each seat's
// colour. The main window shows it at its top right and the About window at its top.
#pragma once

#include <QPixmap>
#include <QSize>

namespace art {

inline constexpr QSize kTitleSize{244, 42};

QPixmap titlePicture(qreal dpr);

}  // namespace art
