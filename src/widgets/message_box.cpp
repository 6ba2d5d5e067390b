#include "widgets/message_box.h"

QMessageBox* showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                         const QString& objectName) {
  auto* box = new QMessageBox(icon, owner->windowTitle(), text, QMessageBox::Ok, owner);
  box->setObjectName(objectName);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
  return box;
}
