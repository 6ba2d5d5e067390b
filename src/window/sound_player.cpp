/*
 * Gates every sound on the Play Sounds setting and lower-cases its name before handing it to the
 * subclass's start.
 */
#include "window/sound_player.h"

const QStringList& SoundPlayer::soundNames() {
  // Built on the first call and returned by reference for the rest of the run.
  static const QStringList names{
      QStringLiteral("dice"),     QStringLiteral("doubledice"), QStringLiteral("entered"),
      QStringLiteral("gotbonus"), QStringLiteral("gothome"),    QStringLiteral("movepiece"),
      QStringLiteral("nomoves"),  QStringLiteral("notvalid"),   QStringLiteral("rollagain"),
      QStringLiteral("sendback"), QStringLiteral("turn"),       QStringLiteral("turnnew"),
      QStringLiteral("winner")};
  return names;
}

void SoundPlayer::play(const QString& name) {
  if (!playSounds_) return;
  // Sound names are matched without regard to case.
  start(name.toLower());
}

void SoundPlayer::playTurn() {
  // TurnSound::New picks "turnnew"; Classic, the default, picks "turn". Both go through play, so
  // Play Sounds off silences them too.
  play(turnSound_ == TurnSound::New ? QStringLiteral("turnnew") : QStringLiteral("turn"));
}
