#pragma once

#include "widgets/plain_dialog.h"

// Offers the lobby in the solo game: a tool window above the others, in the middle of the desktop.
class Tdownload : public PlainDialog {
  Q_OBJECT

 public:
  explicit Tdownload(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
};
