#include "window/recording_sound_player.h"
#include "window/sound_effect_player.h"
#include "window/sound_output.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QPluginLoader>
#include <QSoundEffect>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

// The sounds live in the ui library's resources, which a program must register itself.
static void registerResources() { Q_INIT_RESOURCE(resources); }

// The sound module as the players load it: the same library, the same object.
static QObject* soundModule() {
  SoundEffectPlayer::setModuleFolder(QStringLiteral(RELLODAN_SOUND_MODULE_FOLDER));
  return QPluginLoader(SoundEffectPlayer::modulePath()).instance();
}

TEST(SoundPlayer, PlaysByLowerCaseNameOnlyWhileSoundsAreOn) {
  RecordingSoundPlayer player;
  player.play(QStringLiteral("MovePiece"));
  player.setPlaySounds(false);
  player.play(QStringLiteral("dice"));
  player.playTurn();
  player.setPlaySounds(true);
  player.play(QStringLiteral("winner"));
  EXPECT_EQ(player.started, (QStringList{"movepiece", "winner"}));
}

TEST(SoundPlayer, TurnSoundFollowsTheChoice) {
  RecordingSoundPlayer player;
  player.playTurn();
  player.setTurnSound(SoundPlayer::TurnSound::New);
  player.playTurn();
  player.setTurnSound(SoundPlayer::TurnSound::Classic);
  player.playTurn();
  EXPECT_EQ(player.started, (QStringList{"turn", "turnnew", "turn"}));
}

// Every sound is a short 16-bit mono PCM WAV in the resources.
TEST(SoundPlayer, EverySoundIsAShortMonoWaveResource) {
  registerResources();
  ASSERT_EQ(SoundPlayer::soundNames().size(), 13);
  for (const QString& name : SoundPlayer::soundNames()) {
    QFile file(SoundOutput::resourcePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray wav = file.readAll();
    ASSERT_GE(wav.size(), 44) << name.toStdString();
    const auto u16 = [&wav](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
    const auto u32 = [&wav](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
    EXPECT_EQ(wav.left(4), "RIFF");
    EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1) << "PCM";
    EXPECT_EQ(u16(22), 1) << "mono";
    EXPECT_EQ(u16(34), 16) << "bits";
    EXPECT_EQ(wav.mid(36, 4), "data");
    EXPECT_EQ(u32(40), static_cast<quint32>(wav.size() - 44));
    const double seconds = static_cast<double>(u32(40)) / u32(28);
    EXPECT_GT(seconds, 0.05) << name.toStdString();
    EXPECT_LT(seconds, 2.0) << name.toStdString();
  }
}

// The module, and with it Qt Multimedia and the audio service, comes with the first sound played,
// not with the player; while sounds are off, not even then.
TEST(SoundEffectPlayer, LoadsTheSoundModuleWithTheFirstSound) {
  registerResources();
  ASSERT_NE(soundModule(), nullptr) << SoundEffectPlayer::modulePath().toStdString();
  SoundEffectPlayer player;
  EXPECT_FALSE(player.loaded());
  player.setPlaySounds(false);
  player.play(QStringLiteral("dice"));
  EXPECT_FALSE(player.loaded());
  player.setPlaySounds(true);
  player.play(QStringLiteral("dice"));
  EXPECT_TRUE(player.loaded());
}

// Headless machines have no audio output: playing must stay silent and harmless.
TEST(SoundEffectPlayer, WithoutAnAudioOutputPlaysNothing) {
  registerResources();
  if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has audio";
  QObject* module = soundModule();
  ASSERT_NE(module, nullptr);
  SoundEffectPlayer player;
  player.play(QStringLiteral("dice"));
  player.playTurn();
  EXPECT_TRUE(player.playing().isEmpty());
  EXPECT_TRUE(module->findChildren<QSoundEffect*>().isEmpty());  // nothing even loaded
}

// With an audio output, a new sound cuts off the one still playing.
TEST(SoundEffectPlayer, NewSoundCutsOffTheOld) {
  registerResources();
  if (QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "no audio output";
  QObject* module = soundModule();
  ASSERT_NE(module, nullptr);
  SoundEffectPlayer player;
  const auto sounding = [module] {
    QStringList names;
    for (const QSoundEffect* effect : module->findChildren<QSoundEffect*>()) {
      if (effect->isPlaying()) names << effect->source().fileName();
    }
    return names.join(' ').toStdString();
  };
  player.play(QStringLiteral("winner"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.playing() == "winner"; }, 2000));
  player.play(QStringLiteral("movepiece"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.playing() == "movepiece"; }, 2000));
  EXPECT_EQ(sounding(), "movepiece.wav");
}
