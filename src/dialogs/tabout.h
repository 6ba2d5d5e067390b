#pragma once

#include "widgets/plain_dialog.h"

class Tabout : public PlainDialog {
  Q_OBJECT

 public:
  explicit Tabout(QWidget* parent = nullptr)
      : PlainDialog(QStringLiteral("about"), QStringLiteral("Rellodan - About"), QSize(300, 175),
                    parent) {}
};
