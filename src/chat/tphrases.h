#pragma once
// The phrase editor: nine fields for the phrases of the phrase buttons, kept in the settings.

#include <QDialog>

#include <array>
#include <functional>

class PhraseButtons;
class QLineEdit;

class Tphrases : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kMaxPhraseLength = 50;

  // Writes one key of the program's settings section; a failed write throws an error derived
  // from std::runtime_error whose text is for the user.
  using SettingWriter = std::function<void(const QString& key, const QString& value)>;

  Tphrases(PhraseButtons* buttons, SettingWriter writeSetting, QWidget* parent = nullptr);

  // Fills the fields from the buttons and shows the editor beside the main window.
  void openEditor();

  QLineEdit* field(int number) const { return fields_[number - 1]; }

 signals:
  // A settings write failed; the text is for the user.
  void errorRaised(const QString& message);

 private:
  void button_doneClick();

  PhraseButtons* buttons_;
  SettingWriter writeSetting_;
  std::array<QLineEdit*, 9> fields_{};
};
