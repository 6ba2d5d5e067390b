// The pictures of the controls that the board and the dialogs share: the push buttons and the
// option tick box, drawn at the given device pixel ratio and cached.
#pragma once

#include <QPixmap>
#include <QSize>

namespace art {

inline constexpr QSize kButtonSize{51, 34};  // PASS, OK, YES and NO
inline constexpr QSize kStartButtonSize{108, 52};
inline constexpr QSize kTickBoxSize{36, 34};

enum class Button { Pass, StartGame, Ok, Yes, No };

QPixmap button(Button kind, qreal dpr);
QSize buttonSize(Button kind);
QPixmap tickBox(bool ticked, qreal dpr);  // imagelist_box

}  // namespace art
