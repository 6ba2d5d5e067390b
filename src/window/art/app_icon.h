// The program's icon, drawn from the board's own art: the board with a die on it.
#pragma once

#include <QImage>

namespace art {

// A square icon of `size` pixels, transparent outside the board's rounded corners.
QImage appIcon(int size);

}  // namespace art
