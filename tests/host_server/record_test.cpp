// Games recorded by the host over real loopback connections, played back through the core; and
// records that cannot be written, which must not disturb the game.
#include "host/record/game_record.h"
#include "host/record/record_replay.h"
#include "host/server/tserver.h"
#include "loopback_user.h"
#include "support/small_disk.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Upper bound on the wait for a whole game; if it passes, playGame returns 0 as the winner.
constexpr int kGameTimeoutMs = 60'000;

class RecordedHost : public ::testing::Test {
 protected:
  // Port 0 lets the system choose a free port, which server_.port() reads back; both users connect
  // here but log in only in seatPlayers().
  RecordedHost() : server_({.port = 0, .dedicated = false, .seed = 11, .timeScale = 0.0005}) {
    server_.startListening();
    ann_ = std::make_unique<User>(server_.port());
    bob_ = std::make_unique<User>(server_.port());
  }

  // Ann hosts, Bob joins; both let the bots play for them, Bob chats and leaves on the way.
  // Returns the winner code the notices gave.
  int playGame() {
    ann_->send("CMD_startgame+Ann+1+0+1+1+0+0+1+");
    ann_->send("CMD_justwatch+1+1");
    ann_->send("CMD_justwatch+2+1");
    // Waiting for the confirmation of Bob's seat keeps his chat and his leaving after both seats
    // are handed to the bots.
    EXPECT_TRUE(ann_->waitForMessage("CMD_justwatching+2+1"));
    bob_->send("CMD_chat+2+good luck");
    EXPECT_TRUE(ann_->waitForMessage("CMD_chat+Bob chats: good luck"));
    // Destroying Bob's User closes his connection mid-game.
    bob_.reset();
    int winner = 0;
    // Drains Ann's messages on each poll and keeps the number after 'CMD_winner+', so 0 means no
    // winner arrived before the timeout.
    const bool ended = QTest::qWaitFor(
        [&] {
          for (const QByteArray& message : ann_->take()) {
            if (message.startsWith("CMD_winner+")) winner = message.split('+').at(1).toInt();
          }
          return winner != 0;
        },
        kGameTimeoutMs);
    EXPECT_TRUE(ended);
    return winner;
  }

  void seatPlayers() {
    ASSERT_EQ(ann_->logIn("Ann"), 1);
    ASSERT_EQ(bob_->logIn("Bob"), 2);
  }

  TServer server_;
  std::unique_ptr<User> ann_;
  std::unique_ptr<User> bob_;
  QTemporaryDir dir_;
};

TEST_F(RecordedHost, AGameReplaysToTheSameWinnerAndNotices) {
  seatPlayers();
  const QString folder = dir_.filePath(QStringLiteral("records"));
  server_.setRecordFolder(folder, true);
  QSignalSpy written(&server_, &TServer::recordWritten);
  const int winner = playGame();
  // wait() misses a signal already emitted during playGame, so a count of one is accepted too.
  ASSERT_TRUE(written.wait(5000) || written.size() == 1);
  const QString path = written.at(0).at(0).toString();
  EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(folder).absolutePath());
  EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("game-")));

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  // The loopback address the users came from must not appear in the record.
  EXPECT_EQ(text.find("127.0.0.1"), std::string::npos);  // nobody's address
  EXPECT_NE(text.find(" request 2 CMD_chat+2+good luck\n"), std::string::npos);
  const record::ReplayResult result = record::replay(record::parseRecord(text));
  EXPECT_TRUE(result.matched) << result.report;
  EXPECT_EQ(result.winner, winner);

  // The next game gets a file of its own.
  bob_ = std::make_unique<User>(server_.port());
  ASSERT_EQ(bob_->logIn("Bob"), 2);
  playGame();
  ASSERT_TRUE(QTest::qWaitFor([&] { return written.size() == 2; }, 5000));
  EXPECT_NE(written.at(1).at(0).toString(), path);
  // Two games, two distinct files in the folder.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

TEST_F(RecordedHost, AFolderThatCannotBeMadeStopsRecordingOnceAndTheGamesGoOn) {
  seatPlayers();
  // A plain file named 'file' makes 'file/records' impossible to create as a folder.
  QFile blocker(dir_.filePath(QStringLiteral("file")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  server_.setRecordFolder(dir_.filePath(QStringLiteral("file/records")));
  QSignalSpy failed(&server_, &TServer::recordingFailed);
  EXPECT_NE(playGame(), 0);
  // The failure is signalled once and recording switches off; the second game below is still
  // played, with no second signal.
  ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 1; }, 5000));
  EXPECT_TRUE(failed.at(0).at(0).toString().startsWith(
      QStringLiteral("Game records stopped: could not write in ")));
  EXPECT_FALSE(server_.recording());

  bob_ = std::make_unique<User>(server_.port());
  ASSERT_EQ(bob_->logIn("Bob"), 2);
  EXPECT_NE(playGame(), 0);
  EXPECT_EQ(failed.size(), 1);
}

TEST_F(RecordedHost, AFullDiskStopsRecordingAndLeavesNoFileBehind) {
  SmallDisk disk(16);
  // Skipped, with the reason SmallDisk gives, where it cannot provide its small filesystem.
  if (!disk.unavailable().isEmpty()) GTEST_SKIP() << disk.unavailable().toStdString();
  seatPlayers();
  server_.setRecordFolder(disk.filePath(QStringLiteral(".")), true);  // far more than 16 KiB
  QSignalSpy failed(&server_, &TServer::recordingFailed);
  QSignalSpy written(&server_, &TServer::recordWritten);
  EXPECT_NE(playGame(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return failed.size() == 1; }, 5000))
      << "written: " << (written.isEmpty() ? "" : written.at(0).at(0).toString().toStdString());
  EXPECT_TRUE(written.isEmpty());
  EXPECT_FALSE(server_.recording());
  // Hidden files are listed too, so no partly written record may be left under any name.
  EXPECT_EQ(QDir(disk.filePath(QStringLiteral("."))).entryList(QDir::Files | QDir::Hidden),
            QStringList());
}

TEST_F(RecordedHost, AHostThatEndsMidGameWritesTheGameUnfinished) {
  // Held by unique_ptr so the test can destroy the host while the game runs.
  auto server = std::make_unique<TServer>(TServer::Options{.port = 0, .seed = 3});
  server->startListening();
  User ann(server->port());
  ASSERT_EQ(ann.logIn("Ann"), 1);
  server->setRecordFolder(dir_.path());
  QSignalSpy written(server.get(), &TServer::recordWritten);
  ann.send("CMD_startgame+Ann+1+0+1+1+0+0+1+");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (const QByteArray& message : ann.take()) {
          // A CMD_nextplayer message shows that the game has begun.
          if (message.startsWith("CMD_nextplayer+")) return true;
        }
        return false;
      },
      5000));
  server.reset();
  // Checked right after destruction with no event loop in between, so the unfinished record is
  // written while the host is being torn down.
  ASSERT_EQ(written.size(), 1);
  QFile file(written.at(0).at(0).toString());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const record::GameRecord game = record::parseRecord(file.readAll().toStdString());
  EXPECT_FALSE(game.ending.finished);
  EXPECT_TRUE(record::replay(game).matched);
}

}  // namespace
