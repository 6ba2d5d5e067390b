// Message boxes over a window. Their text is shown as it is, never as markup: it may quote what
// a peer sent.
#pragma once

#include <QMessageBox>

// A box over `owner` that deletes itself when closed; not shown yet.
QMessageBox* newMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                           const QString& text, QMessageBox::StandardButtons buttons,
                           const QString& objectName);

// Shows `text` over `owner` under the owner's title, without blocking: the program goes on with
// its next event while it is up.
QMessageBox* showMessage(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                         const QString& objectName);
