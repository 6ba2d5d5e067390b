#include "window/recording_sound_player.h"
#include "window/sound_effect_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

// The sounds live in the ui library's resources, which a program must register itself.
static void registerResources() { Q_INIT_RESOURCE(resources); }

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
    QFile file(SoundEffectPlayer::resourcePath(name));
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

// Headless machines have no audio output: playing must stay silent and harmless.
TEST(SoundEffectPlayer, WithoutAnAudioOutputPlaysNothing) {
  registerResources();
  if (!QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "this machine has audio";
  SoundEffectPlayer player;
  player.play(QStringLiteral("dice"));
  player.playTurn();
  EXPECT_TRUE(player.playing().isEmpty());
  EXPECT_TRUE(player.findChildren<QSoundEffect*>().isEmpty());  // nothing even loaded
}

// With an audio output, a new sound cuts off the one still playing.
TEST(SoundEffectPlayer, NewSoundCutsOffTheOld) {
  registerResources();
  if (QMediaDevices::audioOutputs().isEmpty()) GTEST_SKIP() << "no audio output";
  SoundEffectPlayer player;
  const auto sounding = [&player] {
    QStringList names;
    for (const QSoundEffect* effect : player.findChildren<QSoundEffect*>()) {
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
