#pragma once
// The phrase editor: nine fields for the phrases of the phrase buttons, kept in the settings.

#include "app/ini_file.h"

#include <QDialog>

#include <array>

class PhraseButtons;
class QLineEdit;

class Tphrases : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPhraseLength = 50;

  // The phrases are written to section of settings.
  Tphrases(PhraseButtons* buttons, IniFile settings, QString section, QWidget* parent = nullptr);

  // Fills the fields from the buttons and shows the editor beside the main window.
  void openEditor();

  QLineEdit* field(int number) const { return fields_[number - 1]; }

 signals:
  // A settings write failed; the text is for the user.
  void errorRaised(const QString& message);

 private:
  void button_doneClick();

  PhraseButtons* buttons_;
  IniFile settings_;
  QString section_;
  std::array<QLineEdit*, 9> fields_{};
};
