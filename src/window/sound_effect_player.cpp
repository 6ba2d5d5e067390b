#include "window/sound_effect_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SoundEffectPlayer::SoundEffectPlayer(QObject* parent) : QObject(parent) {}

QString SoundEffectPlayer::resourcePath(const QString& name) {
  return QStringLiteral(":/sounds/") + name + QStringLiteral(".wav");
}

QString SoundEffectPlayer::playing() const {
  return current_ && current_->isPlaying() ? currentName_ : QString();
}

void SoundEffectPlayer::start(const QString& name) {
  if (QMediaDevices::audioOutputs().isEmpty()) return;
  QSoundEffect* next = effect(name);
  if (next == nullptr) return;
  if (current_ && current_ != next) current_->stop();
  current_ = next;
  currentName_ = name;
  next->stop();  // the same sound again starts from its beginning
  next->play();  // plays as soon as it has loaded
}

QSoundEffect* SoundEffectPlayer::effect(const QString& name) {
  if (auto found = effects_.constFind(name); found != effects_.constEnd()) return *found;
  if (!QFile::exists(resourcePath(name))) return nullptr;
  auto* created = new QSoundEffect(this);
  created->setSource(QUrl(QStringLiteral("qrc") + resourcePath(name)));
  effects_.insert(name, created);
  return created;
}
