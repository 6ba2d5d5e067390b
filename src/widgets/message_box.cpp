/*
 * Builds message boxes whose text is plain text and which delete themselves on close. showMessage
 * creates one through newMessageBox with the owner's title and a single OK button, shows it
 * without blocking, and returns it while it is still open.
 */
#include "widgets/message_box.h"

QMessageBox* newMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                           const QString& text, QMessageBox::StandardButtons buttons,
                           const QString& objectName) {
  // The text is passed empty here and set only after the format is fixed to plain text, so it is
  // never taken for markup.
  auto* box = new QMessageBox(icon, title, QString(), buttons, owner);
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  box->setObjectName(objectName);
  // Because the box deletes itself once closed, a returned pointer must not be used after that.
  box->setAttribute(Qt::WA_DeleteOnClose);
  return box;
}

QMessageBox* showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                         const QString& objectName) {
  QMessageBox* box =
      newMessageBox(owner, icon, owner->windowTitle(), text, QMessageBox::Ok, objectName);
  box->setModal(false);
  box->show();
  return box;
}
