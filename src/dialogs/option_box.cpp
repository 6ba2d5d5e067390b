/*
 * An image button whose picture is redrawn from tag_ at each paint; setTag stores the state and
 * repaints.
 */
#include "dialogs/option_box.h"

#include "widgets/control_art.h"

OptionBox::OptionBox(const QString& name, QWidget* parent) : ImageButton(parent) {
  setObjectName(name);
  setPicture([this](qreal dpr) { return art::tickBox(tag_ == 1, dpr); }, art::kTickBoxSize);
}

void OptionBox::setTag(int value) {
  tag_ = value == 1 ? 1 : 0;
  update();
}
