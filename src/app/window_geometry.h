#pragma once
// The main window's place on the desktop: where it goes, and what is saved when it closes.

#include <QRect>

#include <optional>

class QWidget;

// The main window's outer frame at its first start and after Reset Screen Location.
inline constexpr QRect kHomeGeometry{3, 3, 771, 562};

// Places the window so that its outer frame covers `frame`.
void setGeometryOfFrame(QWidget* window, const QRect& frame);

// The geometry to save at close, or nothing when the window has not moved or changed size since
// `stored`. A window wider (higher) than the work area is saved 15 pixels narrower (lower).
std::optional<QRect> geometryToSave(const QRect& current, const QRect& stored,
                                    const QRect& workArea);
