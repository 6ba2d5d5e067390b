#include "dialogs/tdownload.h"

#include <QScreen>

Tdownload::Tdownload(QWidget* parent)
    : PlainDialog(QStringLiteral("download"), QStringLiteral("Download The Wexa11 Lobby"),
                  QSize(724, 500), parent) {
  setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
}

void Tdownload::showEvent(QShowEvent* event) {
  PlainDialog::showEvent(event);
  if (const QScreen* desktop = screen()) {
    QRect place = frameGeometry();
    place.moveCenter(desktop->availableGeometry().center());
    move(place.topLeft());
  }
}
