// A warning box that is never open twice: a flood of errors must not open a flood of windows.
// Texts that come while the box is up are only counted, and the count is handed on once the user
// has closed it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QWidget;

class SingleMessageBox : public QObject {
  Q_OBJECT

 public:
  // `closed` hears how many texts were held back while the box was up (0 included).
  SingleMessageBox(QWidget* owner, QString objectName, std::function<void(int held)> closed);

  // Shows `text` in a box, or counts it while one is open.
  void show(const QString& text);

 private:
  QWidget* owner_;
  QString objectName_;
  std::function<void(int)> closed_;
  QPointer<QMessageBox> box_;
  int held_ = 0;
};
