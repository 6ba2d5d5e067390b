// The sound module: plays the WAV resources with QSoundEffect. A machine without an audio output
// plays nothing and says nothing.
#pragma once

#include "window/sound_output.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QSoundEffect;

class SoundEffectOutput final : public QObject, public SoundOutput {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID RELLODAN_SOUND_OUTPUT_IID)
  Q_INTERFACES(SoundOutput)

 public:
  void start(const QString& name) override;
  QString playing() const override;

 private:
  QSoundEffect* effect(const QString& name);

  QHash<QString, QSoundEffect*> effects_;
  QPointer<QSoundEffect> current_;
  QString currentName_;
};
