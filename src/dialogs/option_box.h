// An on/off option of the game options dialog: a box picture whose tag holds the state,
// 0 off (unticked) and 1 on (ticked).
#pragma once

#include "widgets/image_button.h"

class OptionBox : public ImageButton {
  Q_OBJECT

 public:
  OptionBox(const QString& name, QWidget* parent);

  int tag() const { return tag_; }
  // Anything but 1 reads as off: the box has only the two pictures.
  void setTag(int value);

 private:
  int tag_ = 0;
};
