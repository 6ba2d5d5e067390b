// The main window's settings: loaded once when this copy has arrived at the game, written back
// by the options that change them and by closing a moved or resized window. Each write reads the
// file once and replaces it in one atomic save.
#include "app/tchat.h"

#include "app/ini_file.h"
#include "app/settings_file.h"
#include "app/window_geometry.h"
#include "chat/chat_entry.h"
#include "chat/chat_pane.h"
#include "chat/phrase_buttons.h"
#include "dialogs/tgamestart.h"
#include "places/program_places.h"

#include <QAction>
#include <QActionGroup>
#include <QMessageBox>

namespace {

// Puts the check mark on the item whose value this is; no item is marked for another value.
void checkItemWithValue(QActionGroup* group, int value) {
  for (QAction* item : group->actions()) item->setChecked(item->data().toInt() == value);
}

}  // namespace

QString Tchat::settingsPath() const {
  if (!settings_.path.isEmpty()) return settings_.path;
  return places::settingsFile();
}

void Tchat::savePhrases(const std::array<QString, PhraseButtons::kCount>& phrases) {
  IniFile file(settingsPath());
  writePhrases(file.document(), shared_.settingsSection, phrases);
  file.save();
}

void Tchat::loadinifile() {
  const Settings settings =
      readSettings(IniFile(settingsPath()).document(), shared_.settingsSection);
  settings_.loaded = true;

  // A size below the designed one counts as loaded raised, so closing unmoved writes nothing.
  settings_.storedGeometry = atLeastHomeSize(settings.geometry);
  setGeometryOfFrame(this, settings_.storedGeometry);
  mainchat_->setTextSize(settings.textSize);
  checkItemWithValue(chat_.textSize, settings.textSize);
  chat_.textColour = settings.textColour;
  mychat_->setTextColour(chat_.textColour);
  chat_.actionColour = settings.actionColour;
  for (const Settings::Box& box : settings.boxes) {
    turn_.gamestart->changebox(QLatin1String(box.boxName), box.value);
  }
  turn_.gamestart->changebox1(QStringLiteral("updown_limited"), settings.blockLimit);
  for (int n = 1; n <= PhraseButtons::kCount; ++n) {
    const QString& phrase = settings.phrases[static_cast<std::size_t>(n - 1)];
    if (!phrase.isEmpty()) chat_.phraseButtons->setPhrase(n, phrase);
  }
  soundItems_.PlaySounds1->setChecked(settings.playSounds);
  AnimateMoves1_->setChecked(settings.animateMoves);
  RecordGames1_->setChecked(settings.recordGames);
  checkItemWithValue(botSpeed_, settings.botSpeed);
  botDelay_ = settings.botSpeed;
  checkItemWithValue(botLevel_, static_cast<int>(settings.botLevel));
  checkItemWithValue(idlePlayers_, settings.idleTurn);
  idleTurn_ = settings.idleTurn;
  (settings.turnSound == 1 ? soundItems_.New1 : soundItems_.Classic1)->setChecked(true);
}

void Tchat::saveinifile() { saveSettingsAt(frameGeometry()); }

QMessageBox* Tchat::saveSettingsAt(const QRect& geometry) {
  // Settings never loaded in this run would overwrite the user's own with built-in values.
  if (!settings_.loaded) return nullptr;
  Settings settings;
  settings.geometry = geometry;
  settings.textSize = mainchat_->textSize();
  settings.textColour = chat_.textColour;
  settings.actionColour = chat_.actionColour;
  for (Settings::Box& box : settings.boxes) {
    box.value = turn_.gamestart->boxValue(QLatin1String(box.boxName));
  }
  settings.blockLimit = turn_.gamestart->limit();
  settings.botSpeed = botDelay_;
  settings.botLevel = botLevel();
  settings.idleTurn = idleTurn_;
  settings.turnSound = soundItems_.New1->isChecked() ? 1 : 0;
  settings.playSounds = soundItems_.PlaySounds1->isChecked();
  settings.animateMoves = AnimateMoves1_->isChecked();
  settings.recordGames = RecordGames1_->isChecked();
  IniFile file(settingsPath());
  writeSettings(file.document(), shared_.settingsSection, settings);
  try {
    file.save();
  } catch (const IniWriteError& error) {
    return showError(error.message());
  }
  return nullptr;
}
