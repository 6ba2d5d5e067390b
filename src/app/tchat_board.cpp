// The main window's board: the board area with its game notices, and the sound items of the
// Options menu.
#include "app/tchat.h"

#include "window/board_widget.h"
#include "window/sound_effect_player.h"

#include <QAction>

void Tchat::buildBoard() {
  board_ = new BoardWidget(centralWidget());
  // The chat pane, its entry and the phrase buttons lie over the panel's right part.
  board_->lower();
  board_->model().setChatLine(
      [this](const QString& text) { addlinetochat(text, shared_.systemColour); });
  connect(this, &Tchat::hosting, board_, [this] { board_->model().setHosting(true); });

  // The menu items hold the choices; the player follows them, whoever changes them.
  auto* playSounds = findChild<QAction*>(QStringLiteral("PlaySounds1"));
  connect(playSounds, &QAction::toggled, this, [this](bool on) { sounds_->setPlaySounds(on); });
  auto* newSound = findChild<QAction*>(QStringLiteral("New1"));
  connect(newSound, &QAction::toggled, this, [this](bool on) {
    sounds_->setTurnSound(on ? SoundPlayer::TurnSound::New : SoundPlayer::TurnSound::Classic);
  });
  // A click on any of them is saved at once.
  for (const char* item : {"PlaySounds1", "Classic1", "New1"}) {
    connect(findChild<QAction*>(QLatin1String(item)), &QAction::triggered, this,
            &Tchat::saveinifile);
  }
  setSoundPlayer(new SoundEffectPlayer(this));
}

void Tchat::setSoundPlayer(SoundPlayer* sounds) {
  sounds_ = sounds;
  sounds_->setPlaySounds(findChild<QAction*>(QStringLiteral("PlaySounds1"))->isChecked());
  sounds_->setTurnSound(findChild<QAction*>(QStringLiteral("New1"))->isChecked()
                            ? SoundPlayer::TurnSound::New
                            : SoundPlayer::TurnSound::Classic);
  board_->model().setSoundPlayer(sounds_);
}

void Tchat::setTallyHook(TallyHook* tally) { board_->model().setTallyHook(tally); }
