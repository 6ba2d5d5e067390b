#pragma once

#include "dialogs/plain_dialog.h"

class Tdownload : public PlainDialog {
  Q_OBJECT

 public:
  explicit Tdownload(QWidget* parent = nullptr)
      : PlainDialog(QStringLiteral("download"), QStringLiteral("Download The Wexa11 Lobby"), QSize(724, 500), parent) {}
};
