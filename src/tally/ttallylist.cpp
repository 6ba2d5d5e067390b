#include "tally/ttallylist.h"

Ttallylist::Ttallylist(QWidget* parent)
    : PlainDialog(QStringLiteral("tallylist"), QStringLiteral("Rellodan  - Tally List"),
                  QSize(455, 349), parent) {}
