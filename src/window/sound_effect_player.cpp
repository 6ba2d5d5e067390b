#include "window/sound_effect_player.h"

#include "window/sound_output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>

namespace {

QString& extraFolder() {
  static QString folder;
  return folder;
}

}  // namespace

SoundEffectPlayer::SoundEffectPlayer(QObject* parent) : QObject(parent) {}

QString SoundEffectPlayer::modulePath() {
  const QString name = QStringLiteral(RELLODAN_SOUND_MODULE_NAME);
  const QString programFolder = QCoreApplication::applicationDirPath();
  // A build or portable folder holds it beside the program; an installed program finds it in the
  // library folder, the same way from the bin folder wherever the package was unpacked.
  const QStringList folders{extraFolder(), programFolder,
                            programFolder + QStringLiteral("/" RELLODAN_SOUND_MODULE_FROM_BINDIR)};
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QFileInfo module(folder + QLatin1Char('/') + name);
    if (module.exists()) return module.absoluteFilePath();
  }
  return QString();
}

void SoundEffectPlayer::setModuleFolder(const QString& folder) { extraFolder() = folder; }

QString SoundEffectPlayer::playing() const { return output_ ? output_->playing() : QString(); }

void SoundEffectPlayer::start(const QString& name) {
  if (SoundOutput* sounds = output()) sounds->start(name);
}

SoundOutput* SoundEffectPlayer::output() {
  if (looked_) return output_;
  looked_ = true;
  const QString path = modulePath();
  if (path.isEmpty()) return nullptr;
  // The module stays loaded for the rest of the run; the loader shares it between players.
  QPluginLoader loader(path);
  output_ = qobject_cast<SoundOutput*>(loader.instance());
  return output_;
}
