// A whole game in one process: the hosting window in seat 1 against three bots, played only by
// clicks on the board (dice, pawns, markers, pass, the OK of a refusal) until the host names a
// winner. The host's timers run at a hundredth of their real length.
#include "app/app_windows.h"
#include "app/game_table.h"
#include "app/tchat.h"
#include "dialogs/tgamestart.h"
#include "host/server/tserver.h"
#include "window/board_widget.h"
#include "window/tally_hook.h"
#include "window/target_markers.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

namespace {

struct RecordingTally final : TallyHook {
  QStringList games;
  void addgame(const QString& result) override { games << result; }
};

// Seat 1's user: looks at the board as drawn and clicks what a person would click.
class ClickingPlayer {
 public:
  explicit ClickingPlayer(BoardWidget& board) : board_(board) {}

  void act() {
    const play::GameBoard& model = board_.model();
    const play::GameState& state = model.state();
    if (model.view().error.visible) {
      // Refused: close the panel and try something else.
      click(button("Image3"));
      return;
    }
    if (state.seatToMove != 1) return;
    if (state.turnPhase == play::TurnPhase::Roll) {
      click(widget("dice_1"));
      ++rolls_;
      return;
    }
    if (state.turnPhase != play::TurnPhase::Move || !state.mayMove) return;
    forgetTriesWhenTheBoardChanged(state);
    for (int pawn = 1; pawn <= play::kPawnCount; ++pawn) {
      if (state.position(1, pawn) == 0) {
        if (!play::entryOption(state, pawn) || !tried_.insert({pawn, 0}).second) continue;
        release(pawn);  // one click enters
        ++moves_;
        return;
      }
      release(pawn);
      for (int marker = 1; marker <= play::kMarkers; ++marker) {
        if (!model.view().marker(marker).visible || !tried_.insert({pawn, marker}).second) continue;
        click(widget(QStringLiteral("piece_gray%1").arg(marker)));
        ++moves_;
        return;
      }
    }
    // Nothing left to try: pass if the host allows it.
    if (model.view().seat(1).passButton) click(button("button_pass1"));
  }

  int rolls() const { return rolls_; }
  int moves() const { return moves_; }

 private:
  QWidget* widget(const QString& name) const {
    auto* found = board_.findChild<QWidget*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QAbstractButton* button(const char* name) const {
    return board_.findChild<QAbstractButton*>(QString::fromLatin1(name));
  }
  void click(QWidget* target) {
    if (target) QTest::mouseClick(target, Qt::LeftButton);
  }
  void release(int pawn) { click(widget(QStringLiteral("piece_1%1").arg(pawn))); }

  // Tries belong to one moment of the game; a move, a roll or a new turn starts afresh.
  void forgetTriesWhenTheBoardChanged(const play::GameState& state) {
    const auto moment = std::make_tuple(state.positions, state.dice, state.bonuses);
    if (moment != moment_) tried_.clear();
    moment_ = moment;
  }

  BoardWidget& board_;
  std::set<std::pair<int, int>> tried_;  // pawn, marker (0: the entry)
  std::tuple<decltype(play::GameState::positions), decltype(play::GameState::dice),
             decltype(play::GameState::bonuses)>
      moment_{};
  int rolls_ = 0;
  int moves_ = 0;
};

TEST(CompleteGame, SeatOneClicksThroughAWholeGameAgainstThreeBots) {
  RecordingTally tally;
  GameTable table(0.01);
  Tchat& chat = table.host(QStringLiteral("Ann"));  // seat 1
  AppWindows& windows = table.copy(0);
  chat.setTallyHook(&tally);
  QStringList winners;
  windows.server().setMonitor([&](std::string_view notice) {
    if (notice.starts_with("CMD_winner+"))
      winners << QString::fromLatin1(notice.data(), notice.size());
  });
  QSignalSpy requests(&windows.server(), &TServer::requestHandled);
  chat.findChild<QAction*>("Fast1")->trigger();

  // Start through the board's Start button and the options dialog, with bots in every seat.
  BoardWidget& board = *chat.board();
  auto* start = board.findChild<QAbstractButton*>("button_start");
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->isVisible());
  QTest::mouseClick(start, Qt::LeftButton);
  Tgamestart& dialog = windows.gamestart();
  ASSERT_TRUE(dialog.isVisible());
  QTest::mouseClick(dialog.findChild<QAbstractButton*>("box_fullgame"), Qt::LeftButton);
  QTest::mouseClick(dialog.findChild<QAbstractButton*>("button_start"), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !start->isVisible(); }, 5000));

  ClickingPlayer player(board);
  const bool won = QTest::qWaitFor(
      [&] {
        player.act();
        return !winners.isEmpty();
      },
      240'000);
  ASSERT_TRUE(won) << "rolls " << player.rolls() << ", moves " << player.moves();
  // The winner notice and anything the host sent after it have reached the window.
  ASSERT_TRUE(syncWithHost(chat));

  // Every seat played, seat 1 through its clicks alone.
  int ownRolls = 0, ownMoves = 0;
  for (const QList<QVariant>& request : requests) {
    if (request.at(0).toInt() != 1) continue;
    const QByteArray message = request.at(1).toByteArray();
    ownRolls += message.startsWith("CMD_playerroll+1+");
    ownMoves += message.startsWith("CMD_moveit+1+");
  }
  EXPECT_GT(ownRolls, 10);
  EXPECT_GT(ownMoves, 10);
  const play::BoardView& view = board.model().view();
  ASSERT_EQ(winners.size(), 1);
  const int code = winners.first().section('+', 1, 1).toInt();
  ASSERT_TRUE(code >= 1 && code <= 4) << winners.first().toStdString();
  for (int pawn = 1; pawn <= play::kPawnCount; ++pawn) {
    EXPECT_EQ(board.model().state().position(code, pawn), code == 1   ? 97
                                                          : code == 2 ? 99
                                                          : code == 3 ? 98
                                                                      : 100);
  }
  EXPECT_TRUE(view.seat(code).winner);
  EXPECT_EQ(view.seat(code).progressWidth, 150);
  // The tally hears of the game once: a win of our own, or the winner's name.
  const QString expected = code == 1 ? QStringLiteral("addtomine") : board.model().caption(code);
  EXPECT_EQ(tally.games, QStringList{expected});
  EXPECT_TRUE(table.sounds(0).started.contains("winner"));
  EXPECT_TRUE(start->isVisible());  // ready for the next game
}

}  // namespace
