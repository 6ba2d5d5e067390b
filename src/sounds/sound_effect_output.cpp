/*
 * Plays named sound resources through one QSoundEffect per name, created on first use and kept as
 * a child of this object. Only the latest started sound is tracked as current; starting another
 * sound stops it.
 */
#include "sounds/sound_effect_output.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QString SoundEffectOutput::playing() const {
  return current_ && current_->isPlaying() ? currentName_ : QString();
}

void SoundEffectOutput::start(const QString& name) {
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  QSoundEffect* next = effect(name);
  if (next == nullptr) return;
  if (current_ && current_ != next) current_->stop();
  current_ = next;
  currentName_ = name;
  next->stop();  // the same sound again starts from its beginning
  next->play();  // plays as soon as it has loaded
}

QSoundEffect* SoundEffectOutput::effect(const QString& name) {
  if (auto found = effects_.constFind(name); found != effects_.constEnd()) return *found;
  const QString path = resourcePath(name);
  // A name without a resource returns nullptr and is not cached, so it is looked up again on each
  // call.
  if (!QFile::exists(path)) return nullptr;
  auto* created = new QSoundEffect(this);
  created->setSource(QUrl(QStringLiteral("qrc") + path));
  effects_.insert(name, created);
  return created;
}
