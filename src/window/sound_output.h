// What the sound module gives the window: the WAV resources played by name. The module is loaded
// with the first sound, so Qt Multimedia, the audio libraries and the audio service stay out of
// start-up.
#pragma once

#include <QString>
#include <QtPlugin>

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // The resource that holds a sound, e.g. :/sounds/dice.wav.
  static QString resourcePath(const QString& name) {
    return QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
  }

  // Starts the named sound (lower case), cutting off any sound still playing.
  virtual void start(const QString& name) = 0;
  // The sound started last, while it is still playing; empty otherwise.
  virtual QString playing() const = 0;
};

#define RELLODAN_SOUND_OUTPUT_IID "example.rellodan.SoundOutput/1"
Q_DECLARE_INTERFACE(SoundOutput, RELLODAN_SOUND_OUTPUT_IID)
