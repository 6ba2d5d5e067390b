// The window's sounds: played by name, asynchronously, a new one cutting off the one still
// playing; nothing while Play Sounds is off. The turn sound follows the Turn Sound choice.
#pragma once

#include <QString>
#include <QStringList>

class SoundPlayer {
 public:
  // The values are the Tags of the menu items Classic1 and New1.
  enum class TurnSound { Classic = 0, New = 1 };

  virtual ~SoundPlayer() = default;

  // Every sound the resources hold, by the lower-case name the program passes.
  static const QStringList& soundNames();

  void play(const QString& name);
  // "turn" or "turnnew", by the Turn Sound choice.
  void playTurn();

  void setPlaySounds(bool on) { playSounds_ = on; }
  bool playSounds() const { return playSounds_; }
  void setTurnSound(TurnSound choice) { turnSound_ = choice; }
  TurnSound turnSound() const { return turnSound_; }

 protected:
  // Starts the named sound (lower case), cutting off any sound still playing.
  virtual void start(const QString& name) = 0;

 private:
  bool playSounds_ = true;
  TurnSound turnSound_ = TurnSound::Classic;
};
