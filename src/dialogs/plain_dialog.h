#pragma once
// A fixed-size dialog that is created once, shown non-modally and hidden again.

#include <QDialog>

class QVBoxLayout;

class PlainDialog : public QDialog {
  Q_OBJECT

 public:
  PlainDialog(const QString& objectName, const QString& caption, QSize clientSize,
              QWidget* parent = nullptr);

 protected:
  // Where subclasses put their content, above the closing button.
  QVBoxLayout* content() const { return content_; }

 private:
  QVBoxLayout* content_;
};
