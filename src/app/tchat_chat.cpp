// The main window's chat: the entry and what it sends, colours, text size, scrolling, clearing,
// copy and paste, and the phrase buttons.
#include "app/tchat.h"

#include "chat/chat_entry.h"
#include "chat/chat_messages.h"
#include "chat/chat_pane.h"
#include "chat/phrase_buttons.h"

#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QMenu>

namespace {

const QPoint kPhraseButtonsPlace(512, 252);

QColorDialog* colourDialog(QWidget* parent, const char* name) {
  auto* dialog = new QColorDialog(parent);
  dialog->setObjectName(QLatin1String(name));
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  return dialog;
}

}  // namespace

void Tchat::buildChat() {
  phraseButtons_ = new PhraseButtons(centralWidget());
  phraseButtons_->move(kPhraseButtonsPlace);
  connect(phraseButtons_, &PhraseButtons::phraseAction, this, &Tchat::sendPhrase);

  connect(mychat_, &ChatEntry::sendRequested, this, &Tchat::sendit);
  connect(mainchat_, &ChatPane::entryFocusWanted, this, [this] { mychat_->setFocus(); });
  mainchat_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mainchat_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    popup_chat_->popup(mainchat_->viewport()->mapToGlobal(at));
  });
  mychat_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mychat_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_entry_->popup(mychat_->mapToGlobal(at)); });

  ColorDialog_ = colourDialog(this, "ColorDialog");
  connect(ColorDialog_, &QDialog::finished, this, [this](int result) {
    // Cancel changes nothing and writes nothing.
    if (result != QDialog::Accepted) return;
    textColour_ = ColorDialog_->selectedColor();
    mychat_->setTextColour(textColour_);
    saveinifile();
  });
  ColorDialog2_ = colourDialog(this, "ColorDialog2");
  connect(ColorDialog2_, &QDialog::finished, this, [this](int result) {
    if (result == QDialog::Accepted) actionColour_ = ColorDialog2_->selectedColor();
    // The section is written after this dialog however it was left.
    saveinifile();
  });
}

void Tchat::sendit() {
  const SendDecision decision =
      sendDecision(mychat_->sanitisedText(), shared_.loggedIn, shared_.slot, textColour_, actionColour_);
  if (decision.message) send(*decision.message);
  if (decision.clearEntry) mychat_->clear();
}

void Tchat::sendPhrase(const QString& actionText) {
  send(actionMessage(shared_.slot, actionText, actionColour_));
}

void Tchat::TextColor1Click() {
  ColorDialog_->setCurrentColor(textColour_);
  ColorDialog_->open();
}

void Tchat::ActionColor1Click() {
  ColorDialog2_->setCurrentColor(actionColour_);
  ColorDialog2_->open();
}

void Tchat::N14Click(QAction* item) {
  mainchat_->setTextSize(item->data().toInt());
  saveinifile();
}

void Tchat::ScrollChatOff1Click() {
  // Two items show the one flag: the options menu's and the pane's pop-up.
  const bool off = !mainchat_->scrollOff();
  mainchat_->setScrollOff(off);
  ScrollChatOff1_->setChecked(off);
  ScrollChatOff2_->setChecked(off);
}

void Tchat::ClearMainChat1Click() { mainchat_->clearChat(); }

void Tchat::Copy1Click() { mainchat_->copySelection(); }

void Tchat::Paste1Click() { mychat_->pasteReplacing(); }
