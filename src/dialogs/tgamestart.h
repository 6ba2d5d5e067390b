#pragma once

#include "dialogs/plain_dialog.h"

class Tgamestart : public PlainDialog {
  Q_OBJECT

 public:
  explicit Tgamestart(QWidget* parent = nullptr)
      : PlainDialog(QStringLiteral("gamestart"), QStringLiteral("Rellodan - Game Start"), QSize(276, 352), parent) {}
};
