// A message box that does not block: the program goes on with its next event while it is up.
#pragma once

#include <QMessageBox>

// Shows `text` over `owner` under the owner's title; the box deletes itself when closed.
QMessageBox* showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                         const QString& objectName);
