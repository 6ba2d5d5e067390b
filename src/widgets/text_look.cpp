/*
 * Applies a TextLook through the widget's own palette and font. The colour goes to both the
 * WindowText and Text roles, so labels and editable text take it alike. Bold and italic are always
 * overwritten, while a pixel size of 0 keeps the font's current size.
 */
#include "widgets/text_look.h"

#include <QWidget>

void setTextLook(QWidget* widget, const TextLook& look) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, look.colour);
  palette.setColor(QPalette::Text, look.colour);
  widget->setPalette(palette);

  QFont font = widget->font();
  if (look.pixelSize > 0) font.setPixelSize(look.pixelSize);
  font.setBold(look.bold);
  font.setItalic(look.italic);
  widget->setFont(font);
}
