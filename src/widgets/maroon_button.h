// The help window's page buttons: white bold words on a round-cornered maroon plate that lights
// up under the mouse, darkens when pressed and takes a gold edge with the focus.
#pragma once

#include <QPushButton>

class MaroonButton : public QPushButton {
  Q_OBJECT

 public:
  MaroonButton(const QString& caption, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
