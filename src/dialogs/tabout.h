#pragma once
// The About window: the program's title, its web page, its version and its license.

#include "widgets/plain_dialog.h"
#include "widgets/web_link.h"

class QLabel;

class Tabout : public PlainDialog {
  Q_OBJECT

 public:
  explicit Tabout(QWidget* parent = nullptr);

  void setLinkOpener(LinkOpener opener) { openLink_ = std::move(opener); }

  // The web address: handed to the desktop, whatever it makes of it.
  void Label7Click();
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLabel* title_ = nullptr;
  LinkOpener openLink_ = openWithDesktop;
};
