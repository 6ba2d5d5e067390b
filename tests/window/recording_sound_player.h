// A SoundPlayer that only records what it was asked to start, for tests of the window.
#pragma once

#include "window/sound_player.h"

#include <QStringList>

class RecordingSoundPlayer final : public SoundPlayer {
 public:
  QStringList started;

 protected:
  void start(const QString& name) override { started << name; }
};
