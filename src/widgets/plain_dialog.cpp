#include "widgets/plain_dialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

PlainDialog::PlainDialog(const QString& objectName, const QString& caption, QSize clientSize,
                         QWidget* parent)
    : QDialog(parent) {
  setObjectName(objectName);
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);  // a subclass's content goes above the closing button
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->setObjectName(QStringLiteral("closeButtons"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  layout->addWidget(buttons);
}
