/*
 * Builds the dialog shell: a content layout that gets all spare height, above a Close button.
 */
#include "dialogs/plain_dialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

PlainDialog::PlainDialog(const QString& objectName, const QString& caption, QSize clientSize,
                         QWidget* parent)
    : QDialog(parent), content_(new QVBoxLayout) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(content_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName(QStringLiteral("closeButtons"));
  // The Close button hides the dialog, which keeps it and its state for the next showing.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  layout->addWidget(buttons);
}
