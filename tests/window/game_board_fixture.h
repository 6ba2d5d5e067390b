// A board with recorded sounds, chat lines and tally entries, seen from seat 1 ("Ann") unless a
// test says otherwise; the other seats are held by Bob, Cid and Dee.
#pragma once

#include "window/game_board.h"
#include "window/recording_sound_player.h"
#include "window/tally_hook.h"

#include <QStringList>
#include <gtest/gtest.h>

struct RecordingTally final : TallyHook {
  QStringList games;
  void addgame(const QString& result) override { games << result; }
};

struct GameBoardFixture : ::testing::Test {
  play::GameBoard board;
  RecordingSoundPlayer sounds;
  RecordingTally tally;
  QStringList chat;

  GameBoardFixture() { newBoard(1); }

  // A fresh board, seen from `ownSlot`.
  void newBoard(int ownSlot) {
    board = play::GameBoard{};
    board.setSoundPlayer(&sounds);
    board.setTallyHook(&tally);
    board.setChatLine([this](const QString& line) { chat << line; });
    board.setRandom([](int n) { return n - 1; });  // dice after a roll lie lowest
    board.setOwnSlot(ownSlot);
    const QStringList names{"Ann", "Bob", "Cid", "Dee"};
    for (int seat = 1; seat <= 4; ++seat) board.setCaption(seat, names[seat - 1]);
  }

  const play::GameState& state() const { return board.state(); }
  const play::BoardView& view() const { return board.view(); }
};
