#pragma once

#include "widgets/plain_dialog.h"

class Ttallylist : public PlainDialog {
  Q_OBJECT

 public:
  explicit Ttallylist(QWidget* parent = nullptr);
};
