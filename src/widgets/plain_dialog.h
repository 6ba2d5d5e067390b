#pragma once
// A fixed-size dialog that is created once, shown non-modally and hidden again.

#include <QDialog>

class PlainDialog : public QDialog {
  Q_OBJECT

 public:
  PlainDialog(const QString& objectName, const QString& caption, QSize clientSize,
              QWidget* parent = nullptr);
};
