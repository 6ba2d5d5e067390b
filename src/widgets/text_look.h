// The coloured and sized captions of the dialogs, set on the widget itself: its palette and font
// (a style sheet would do the same, at the price of a style engine for the whole program).
#pragma once

#include <QColor>

class QWidget;

struct TextLook {
  QColor colour;
  int pixelSize = 0;  // 0: the size the widget has
  bool bold = false;
  bool italic = false;
};

// The credit and license lines of the help and About windows.
inline const TextLook kSmallPrint{QColor(0x5a, 0x4a, 0x3a), 10};

void setTextLook(QWidget* widget, const TextLook& look);
