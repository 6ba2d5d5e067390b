#include "widgets/single_message_box.h"

#include "widgets/message_box.h"

SingleMessageBox::SingleMessageBox(QWidget* owner, QString objectName,
                                   std::function<void(int held)> closed)
    : QObject(owner),
      owner_(owner),
      objectName_(std::move(objectName)),
      closed_(std::move(closed)) {}

void SingleMessageBox::show(const QString& text) {
  if (box_) {
    ++held_;
    return;
  }
  box_ = showMessage(owner_, QMessageBox::Warning, text, objectName_);
  connect(box_, &QMessageBox::finished, this, [this] {
    // The box is deleted later; the next text already gets a box of its own.
    box_.clear();
    const int held = held_;
    held_ = 0;
    closed_(held);
  });
}
