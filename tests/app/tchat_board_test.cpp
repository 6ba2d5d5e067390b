// The board in the main window over real connections: the hosting copy's Start button and game
// start, the sound items of the Options menu, and a late joiner drawing a running game.
#include "app/app_windows.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "host/game_host.h"
#include "host/server/tserver.h"
#include "net/line_socket.h"
#include "net/wire_codec.h"
#include "window/board_geometry.h"
#include "window/board_widget.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

const play::GameBoard& model(const Tchat& chat) { return chat.board()->model(); }

QString labelText(const Tchat& chat, const char* name) {
  return chat.findChild<QLabel*>(QLatin1String(name))->text();
}

void send(Tchat& chat, std::initializer_list<wire::Field> fields, const char* command) {
  chat.sock().send(wire::message(command, fields));
}

TEST(TchatBoard, HostingCopyStartsAGameAndShowsItsNotices) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  QWidget* start = ann.findChild<QWidget*>(QStringLiteral("button_start"));
  EXPECT_TRUE(start->isVisible());
  EXPECT_EQ(model(ann).state().ownSlot, 1);
  EXPECT_EQ(labelText(ann, "label_playername1"), "Ann");
  ann.findChild<QAction*>(QStringLiteral("JustWatch1"))->setChecked(true);

  send(ann, {"Ann", "1", "0", "1", "0", "0", "0", "0"}, "CMD_startgame");
  ASSERT_TRUE(waitFor([&] { return model(ann).state().seatToMove != 0; }));
  EXPECT_FALSE(start->isVisible());
  EXPECT_FALSE(ann.findChild<QAction*>(QStringLiteral("JustWatch1"))->isChecked());
  EXPECT_TRUE(chatLines(ann).contains("Ann has started a game."));
  EXPECT_EQ(labelText(ann, "label_playername2"), "Raza");
  EXPECT_EQ(labelText(ann, "label_playername4"), "Kling");
  EXPECT_EQ(labelText(ann, "label_penalty"), "Doubles Penalty: ON");
  EXPECT_EQ(labelText(ann, "label_blocking"), "Blocking: ON");
  EXPECT_EQ(labelText(ann, "label_limit"), "Block Limit: None");
  // The game waits for seat 1's roll.
  ASSERT_TRUE(waitFor([&] { return model(ann).state().seatToMove == 1; }));
  EXPECT_EQ(labelText(ann, "label_status"), "Your Turn.");
  EXPECT_TRUE(table.sounds(0).started.contains("turn"));
  EXPECT_EQ(ann.findChild<QWidget*>(QStringLiteral("dice_1"))->pos(), QPoint(84, 35));
}

TEST(TchatBoard, SoundItemsSetThePlayerAndAreSaved) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  RecordingSoundPlayer& sounds = table.sounds(0);
  const auto saved = [&] {
    QFile file(table.settingsPath(0));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  };
  ann.findChild<QAction*>(QStringLiteral("PlaySounds1"))->trigger();
  EXPECT_FALSE(sounds.playSounds());
  EXPECT_TRUE(saved().contains("Playsounds=false"));
  ann.findChild<QAction*>(QStringLiteral("New1"))->trigger();
  EXPECT_EQ(sounds.turnSound(), SoundPlayer::TurnSound::New);
  EXPECT_FALSE(ann.findChild<QAction*>(QStringLiteral("Classic1"))->isChecked());
  EXPECT_TRUE(saved().contains("Turnsound=1"));
  ann.findChild<QAction*>(QStringLiteral("PlaySounds1"))->trigger();
  ann.findChild<QAction*>(QStringLiteral("Classic1"))->trigger();
  EXPECT_TRUE(sounds.playSounds());
  EXPECT_EQ(sounds.turnSound(), SoundPlayer::TurnSound::Classic);
  EXPECT_TRUE(saved().contains("Turnsound=0"));
}

TEST(TchatBoard, AnimateMovesTurnsTheSlidesOffAndIsSaved) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  QAction* animate = ann.findChild<QAction*>(QStringLiteral("AnimateMoves1"));
  ASSERT_NE(animate, nullptr);
  EXPECT_TRUE(animate->isCheckable());
  EXPECT_TRUE(animate->isChecked());
  animate->trigger();
  const auto saved = [&] {
    QFile file(table.settingsPath(0));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  };
  EXPECT_TRUE(saved().contains("Animatemoves=false"));
  // The board takes the move at once.
  BoardWidget& board = *ann.board();
  board.model().movehim("1+1+1+9+8+0+0+0+0+0+0+0+0+f+");
  EXPECT_FALSE(board.animating());
  EXPECT_EQ(ann.findChild<QWidget*>(QStringLiteral("piece_11"))->pos(), geometry::squarePlace(9));
}

// Bots play the hosting user's seat for a while; when the user takes it back, the game waits
// for them. A user who joins then is sent the running game and draws it as the host has it.
TEST(TchatBoard, LateJoinerDrawsTheRunningGame) {
  GameTable table;
  Tchat& ann = table.host("Ann");
  send(ann, {"Ann", "0", "0", "1", "1", "0", "0", "0"}, "CMD_startgame");
  ann.sock().send(wire::message("CMD_justwatch", {1, 1}, wire::Ending::Open));
  const auto pawnsOut = [&] {
    int out = 0;
    for (const auto& seat : model(ann).state().positions) {
      for (int position : seat) out += position != 0;
    }
    return out;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return pawnsOut() >= 3; }, 20000));
  // Ann takes her seat back at the start of one of its turns: its bot is held there, so that the
  // game then waits for her and nothing changes any more.
  TServer& server = table.copy(0).server();
  const host::GameHost* core = &server.core();
  const auto annMustRoll = [core] {
    return core->game().seatToMove == 1 && core->game().phase == host::TurnPhase::Roll;
  };
  const auto held = std::make_shared<bool>(false);
  server.setBotDelay([annMustRoll, held, chat = &ann] {
    if (!annMustRoll()) return chat->botDelay();
    *held = true;
    return 86'400'000;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return *held && annMustRoll(); }, 20000));
  ann.sock().send(wire::message("CMD_justwatch", {1, 2}, wire::Ending::Open));
  ASSERT_TRUE(waitFor([&] { return !core->playedByBot(1); }));
  ASSERT_TRUE(annMustRoll());
  ASSERT_TRUE(syncWithHost(ann));

  Tchat& bob = table.join("Bob");
  ASSERT_TRUE(waitFor([&] { return model(bob).state().seatToMove == 1; }));
  const play::GameState& seen = model(bob).state();
  EXPECT_EQ(seen.positions, model(ann).state().positions);
  // The report carries the host's values: a doubles extra left from a roll whose turn has ended
  // is gone from the running windows but still in the host.
  const host::MoveValues& v = core->game().values;
  EXPECT_EQ(seen.bonuses,
            (decltype(seen.bonuses){v.captureBonus[0], v.homeBonus[0], v.doublesExtra[0],
                                    v.doublesExtra[1], v.captureBonus[1], v.captureBonus[2],
                                    v.homeBonus[1], v.homeBonus[2]}));
  EXPECT_TRUE(seen.blocking);
  EXPECT_TRUE(seen.pouncing);
  EXPECT_FALSE(seen.mayMove);
  EXPECT_EQ(labelText(bob, "label_status"), "Ann's turn.");
  EXPECT_TRUE(bob.findChild<QWidget*>(QStringLiteral("image_turn1"))->isVisible());
  for (int seat = 1; seat <= 4; ++seat) {
    const geometry::SeatPlaces exact = geometry::placeWithBlocks(seat, seen.positions[seat - 1]);
    for (int pawn = 1; pawn <= 4; ++pawn) {
      EXPECT_EQ(model(bob).view().pawn(seat, pawn).place, exact[pawn - 1]) << seat << pawn;
    }
    EXPECT_EQ(model(bob).view().seat(seat).progressWidth, 0);
  }
}

}  // namespace
