#pragma once

#include "widgets/plain_dialog.h"

class Thelp : public PlainDialog {
  Q_OBJECT

 public:
  explicit Thelp(QWidget* parent = nullptr)
      : PlainDialog(QStringLiteral("help"), QStringLiteral("Rellodan - Help File"), QSize(522, 422),
                    parent) {}
};
