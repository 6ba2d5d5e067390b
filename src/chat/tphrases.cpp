/*
 * A non-modal editor with one line field per phrase button. openEditor copies the buttons' phrases
 * into the fields. Done copies them back to the buttons and hands all nine to the injected writer
 * in one call, and closes only when that call does not throw.
 */
#include "chat/tphrases.h"

#include "chat/phrase_buttons.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <stdexcept>

Tphrases::Tphrases(PhraseButtons* buttons, PhrasesWriter storePhrases, QWidget* parent)
    : QDialog(parent), buttons_(buttons), storePhrases_(std::move(storePhrases)) {
  setObjectName(QStringLiteral("Tphrases"));
  setWindowTitle(QStringLiteral("Rellodan - Phrase Buttons "));
  setModal(false);

  auto* form = new QFormLayout;
  for (int i = 0; i < PhraseButtons::kCount; ++i) {
    const QString number = QString::number(i + 1);
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("phrase") + number);
    // This limits typing and setText alike to kMaxPhraseLength characters.
    field->setMaxLength(kMaxPhraseLength);
    form->addRow(QStringLiteral("Phrase Button %1:").arg(number), field);
    fields_[i] = field;
  }

  auto* note = new QLabel(QStringLiteral("Buttons can only be used once every 2 seconds"), this);
  note->setObjectName(QStringLiteral("label_note"));
  QPalette red = note->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  note->setPalette(red);

  auto* done = new QPushButton(QStringLiteral("Done"), this);
  done->setObjectName(QStringLiteral("button_done"));
  connect(done, &QPushButton::clicked, this, &Tphrases::button_doneClick);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(note);
  bottom->addStretch();
  bottom->addWidget(done);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(bottom);
  // A fixed dialog frame: the editor keeps the size of its contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void Tphrases::openEditor() {
  // The fields are refilled at every opening, so edits abandoned without Done are dropped.
  for (int i = 0; i < PhraseButtons::kCount; ++i) fields_[i]->setText(buttons_->phrase(i + 1));
  show();
  raise();
  activateWindow();
}

void Tphrases::button_doneClick() {
  Phrases phrases;
  for (int i = 0; i < PhraseButtons::kCount; ++i) {
    phrases[i] = fields_[i]->text();
    // The buttons take the new phrases before the write, so they hold them even when the write
    // fails.
    buttons_->setPhrase(i + 1, phrases[i]);
  }
  try {
    // Only std::runtime_error and its subclasses are caught; any other exception leaves this
    // method.
    storePhrases_(phrases);
  } catch (const std::runtime_error& error) {
    // Nothing was stored and the editor stays open.
    emit errorRaised(QString::fromUtf8(error.what()));
    return;
  }
  close();
}
