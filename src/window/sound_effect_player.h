// Plays the WAV resources through the sound module (sound_output.h), loaded with the first sound
// that is played. Without the module, or without an audio output, it plays nothing and says
// nothing.
#pragma once

#include "window/sound_player.h"

#include <QObject>
#include <QString>

class SoundOutput;

class SoundEffectPlayer final : public QObject, public SoundPlayer {
  Q_OBJECT

 public:
  explicit SoundEffectPlayer(QObject* parent = nullptr);

  // The sound module's file, looked for beside the program and where it is installed.
  static QString modulePath();
  // Looks for the module in this folder first (a test program, which lies elsewhere).
  static void setModuleFolder(const QString& folder);

  // The sound started last, while it is still playing; empty otherwise.
  QString playing() const;
  // Whether the sound module has been loaded (with the first sound played).
  bool loaded() const { return output_ != nullptr; }

 protected:
  void start(const QString& name) override;

 private:
  SoundOutput* output();

  SoundOutput* output_ = nullptr;
  bool looked_ = false;
};
