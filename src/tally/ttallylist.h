#pragma once

#include "dialogs/plain_dialog.h"

class Ttallylist : public PlainDialog {
  Q_OBJECT

 public:
  explicit Ttallylist(QWidget* parent = nullptr)
      : PlainDialog(QStringLiteral("tallylist"), QStringLiteral("Rellodan  - Tally List"), QSize(455, 349), parent) {}
};
