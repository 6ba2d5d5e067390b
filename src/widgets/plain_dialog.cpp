/*
 * Sets up a fixed-size, non-modal dialog on a white window ground. showInFront shows it, raises it
 * above the program's other windows and activates it, in that order.
 */
#include "widgets/plain_dialog.h"

PlainDialog::PlainDialog(const QString& objectName, const QString& caption, QSize clientSize,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setModal(false);
  // Without autoFillBackground the window colour set below would not be painted as the ground.
  setAutoFillBackground(true);
  QPalette ground = palette();
  ground.setColor(QPalette::Window, Qt::white);
  setPalette(ground);
}

void PlainDialog::showInFront() {
  show();
  raise();
  activateWindow();
}
