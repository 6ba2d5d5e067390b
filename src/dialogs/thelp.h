#pragma once
// The help window: six pages chosen with the buttons of its left panel. It opens on "Overview"
// and afterwards on the page chosen last.

#include "widgets/plain_dialog.h"

class QAbstractButton;
class QLabel;
class QStackedWidget;
class QTextEdit;

class Thelp : public PlainDialog {
  Q_OBJECT

 public:
  explicit Thelp(QWidget* parent = nullptr);

  // Shared by the six page buttons: brings the page of the button's tag to the front.
  void SelButton1Click(QAbstractButton* button);
  void button_aboutClick();
  void button_doneClick();

 signals:
  // The About window is wanted above this one.
  void aboutWanted();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildButtonPanel();
  void buildPages();
  // The page of tag `k`, made on first use.
  QTextEdit* page(int k);

  QLabel* label_caption_ = nullptr;
  QStackedWidget* pages_ = nullptr;
};
