// Pictures are drawn once per name and pixel ratio and kept while their ratio is among the few
// most recently used.
#pragma once

#include "widgets/canvas.h"

#include <QPixmap>
#include <QSize>
#include <QString>

namespace art {

// The picture `name` at `dpr`, painted by `paint` on a canvas of `size` logical pixels the first
// time it is asked for. The pixmaps go before the application does.
QPixmap cachedPicture(const QString& name, QSize size, qreal dpr, const PaintFunction& paint);

}  // namespace art
