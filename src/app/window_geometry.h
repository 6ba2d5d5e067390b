#pragma once
// The main window's place on the desktop: where it goes, and what is saved when it closes.

#include <QRect>

#include <optional>

class QWidget;

// The main window's outer frame at its first start and after Reset Screen Location.
inline constexpr QRect kHomeGeometry{3, 3, 771, 562};

// The column beside the board, at scale 1: the title picture and the phrase buttons' row.
inline constexpr QPoint kTitlePlace{510, 0};
inline constexpr QPoint kPhraseButtonsPlace{512, 252};

// Places the window so that its outer frame covers `frame`.
void setGeometryOfFrame(QWidget* window, const QRect& frame);
// The window cannot be made smaller than its designed frame size.
void keepFrameAtLeastHomeSize(QWidget* window);
// A stored geometry, raised to the designed size where it is smaller.
QRect atLeastHomeSize(const QRect& stored);

// The scale of the board area for a window whose outer frame is `frame` in size: it grows with
// the frame's tighter side, never below 1.
qreal boardScale(const QSize& frame);

// Where the chat pane and its entry go in a client area of `client` size at the board's `scale`:
// they keep their designed places scaled, and the pane takes the rest of the room.
struct ChatPlaces {
  QRect pane;
  QRect entry;
};
ChatPlaces chatPlaces(const QSize& client, qreal scale);

// The geometry to save at close, or nothing when the window has not moved or changed size since
// `stored`. A window wider (higher) than the work area is saved 15 pixels narrower (lower).
std::optional<QRect> geometryToSave(const QRect& current, const QRect& stored,
                                    const QRect& workArea);
