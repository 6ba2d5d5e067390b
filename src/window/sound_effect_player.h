// Plays the WAV resources with QSoundEffect. A machine without an audio output plays nothing
// and says nothing.
#pragma once

#include "window/sound_player.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

class SoundEffectPlayer final : public QObject, public SoundPlayer {
  Q_OBJECT

 public:
  explicit SoundEffectPlayer(QObject* parent = nullptr);

  // The resource that holds a sound, e.g. qrc:/sounds/dice.wav.
  static QString resourcePath(const QString& name);

  // The sound started last, while it is still playing; empty otherwise.
  QString playing() const;

 protected:
  void start(const QString& name) override;

 private:
  QSoundEffect* effect(const QString& name);

  QHash<QString, QSoundEffect*> effects_;
  QPointer<QSoundEffect> current_;
  QString currentName_;
};
