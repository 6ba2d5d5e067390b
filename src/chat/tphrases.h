#pragma once
// The phrase editor: nine fields for the phrases of the phrase buttons, kept in the settings.

#include "chat/phrase_buttons.h"

#include <QDialog>

#include <array>
#include <functional>

class QLineEdit;

class Tphrases : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPhraseLength = 50;

  using Phrases = std::array<QString, PhraseButtons::kCount>;
  // Stores all the phrases in the settings at once; a failed write throws an error derived from
  // std::runtime_error whose text is for the user.
  using PhrasesWriter = std::function<void(const Phrases& phrases)>;

  Tphrases(PhraseButtons* buttons, PhrasesWriter storePhrases, QWidget* parent = nullptr);

  // Fills the fields from the buttons and shows the editor beside the main window.
  void openEditor();

  QLineEdit* field(int number) const { return fields_[number - 1]; }

 signals:
  // A settings write failed; the text is for the user.
  void errorRaised(const QString& message);

 private:
  void button_doneClick();

  PhraseButtons* buttons_;
  PhrasesWriter storePhrases_;
  std::array<QLineEdit*, 9> fields_{};
};
