// The main window's board: the board area with its game notices, and the sound and animation
// items of the Options menu.
#include "app/tchat.h"

#include "window/board_widget.h"
#include "window/sound_effect_player.h"

#include <QAction>

namespace {

SoundPlayer::TurnSound turnSound(bool newSound) {
  return newSound ? SoundPlayer::TurnSound::New : SoundPlayer::TurnSound::Classic;
}

}  // namespace

void Tchat::buildBoard() {
  board_ = new BoardWidget(centralWidget());
  // The chat pane, its entry and the phrase buttons lie over the panel's right part.
  board_->lower();
  board_->model().setChatLine(
      [this](const QString& text) { addlinetochat(text, shared_.systemColour); });
  connect(this, &Tchat::hosting, board_, [this] { board_->model().setHosting(true); });

  // The menu items hold the choices; the player follows them, whoever changes them.
  connect(soundItems_.PlaySounds1, &QAction::toggled, this,
          [this](bool on) { sounds_->setPlaySounds(on); });
  connect(soundItems_.New1, &QAction::toggled, this,
          [this](bool on) { sounds_->setTurnSound(turnSound(on)); });
  connect(AnimateMoves1_, &QAction::toggled, board_, &BoardWidget::setAnimateMoves);
  // A click on any of them is saved at once.
  for (QAction* item :
       {soundItems_.PlaySounds1, soundItems_.Classic1, soundItems_.New1, AnimateMoves1_}) {
    connect(item, &QAction::triggered, this, &Tchat::saveinifile);
  }
  setSoundPlayer(new SoundEffectPlayer(this));
}

void Tchat::setSoundPlayer(SoundPlayer* sounds) {
  sounds_ = sounds;
  sounds_->setPlaySounds(soundItems_.PlaySounds1->isChecked());
  sounds_->setTurnSound(turnSound(soundItems_.New1->isChecked()));
  board_->model().setSoundPlayer(sounds_);
}

void Tchat::setTallyHook(TallyHook* tally) { board_->model().setTallyHook(tally); }
