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

QColorDialog* colourDialog(QWidget* parent, const char* name) {
  auto* dialog = new QColorDialog(parent);
  dialog->setObjectName(QLatin1String(name));
  dialog->setOption(QColorDialog::DontUseNativeDialog);
  return dialog;
}

}  // namespace

void Tchat::buildChat() {
  chat_.phraseButtons = new PhraseButtons(centralWidget());
  connect(chat_.phraseButtons, &PhraseButtons::phraseAction, this, &Tchat::sendPhrase);

  connect(mychat_, &ChatEntry::sendRequested, this, &Tchat::sendit);
  // The keyboard starts in the entry, not in the pane above it.
  mychat_->setFocus();
  connect(mainchat_, &ChatPane::entryFocusWanted, this, [this] { mychat_->setFocus(); });
  mainchat_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mainchat_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    chat_.popup_chat->popup(mainchat_->viewport()->mapToGlobal(at));
  });
  mychat_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(mychat_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { chat_.popup_entry->popup(mychat_->mapToGlobal(at)); });
}

void Tchat::sendit() {
  const SendDecision decision = sendDecision(mychat_->sanitisedText(), shared_.loggedIn,
                                             shared_.slot, chat_.textColour, chat_.actionColour);
  if (decision.message) send(*decision.message);
  if (decision.clearEntry) mychat_->clear();
}

void Tchat::sendPhrase(const QString& actionText) {
  send(actionMessage(shared_.slot, actionText, chat_.actionColour));
}

// The colour dialogs are made on first use: each is a window of many widgets that start-up
// would otherwise build and never show.
void Tchat::TextColor1Click() {
  if (!chat_.ColorDialog) {
    chat_.ColorDialog = colourDialog(this, "ColorDialog");
    connect(chat_.ColorDialog, &QDialog::finished, this, [this](int result) {
      // Cancel changes nothing and writes nothing.
      if (result != QDialog::Accepted) return;
      chat_.textColour = chat_.ColorDialog->selectedColor();
      mychat_->setTextColour(chat_.textColour);
      saveinifile();
    });
  }
  chat_.ColorDialog->setCurrentColor(chat_.textColour);
  chat_.ColorDialog->open();
}

void Tchat::ActionColor1Click() {
  if (!chat_.ColorDialog2) {
    chat_.ColorDialog2 = colourDialog(this, "ColorDialog2");
    connect(chat_.ColorDialog2, &QDialog::finished, this, [this](int result) {
      if (result == QDialog::Accepted) chat_.actionColour = chat_.ColorDialog2->selectedColor();
      // The section is written after this dialog however it was left.
      saveinifile();
    });
  }
  chat_.ColorDialog2->setCurrentColor(chat_.actionColour);
  chat_.ColorDialog2->open();
}

void Tchat::N14Click(QAction* item) {
  mainchat_->setTextSize(item->data().toInt());
  saveinifile();
}

void Tchat::ScrollChatOff1Click() {
  const bool off = !mainchat_->scrollOff();
  mainchat_->setScrollOff(off);
  chat_.ScrollChatOff1->setChecked(off);
  chat_.ScrollChatOff2->setChecked(off);
}

void Tchat::ClearMainChat1Click() { mainchat_->clearChat(); }

void Tchat::Copy1Click() { mainchat_->copySelection(); }

void Tchat::Paste1Click() { mychat_->pasteReplacing(); }
