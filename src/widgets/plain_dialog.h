#pragma once
// A fixed-size window on a white ground that is created once, shown non-modally and hidden
// again; its own "Done" button hides it.

#include <QDialog>

class PlainDialog : public QDialog {
  Q_OBJECT

 public:
  PlainDialog(const QString& objectName, const QString& caption, QSize clientSize,
              QWidget* parent = nullptr);

  // Shows the window above the program's others and gives it the keyboard.
  void showInFront();
};
