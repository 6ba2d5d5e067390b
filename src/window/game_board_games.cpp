// Notices about whole games: the start, the Team Game report, a seat dropped, the winner.
#include "net/protocol_notices.h"
#include "net/wire_text.h"
#include "window/board_geometry.h"
#include "window/game_board_change.h"
#include "window/tally_hook.h"

namespace play {

using protocol::kTeamAWins;
using protocol::kTeamBWins;

// The decoded start notice is handled inside a single change, so the board reports itself changed
// once, after every step below.
void GameBoard::startthegame(std::string_view rest) {
  notice(rest, protocol::readStartGame, [&](const protocol::StartGame& start) {
    view_.startButton = false;
    state_.mayMove = false;
    view_.error.visible = false;
    // The board is cleared before the new game's rules, team flag and seats are applied.
    clearall();
    showHouseRules(start.rules);
    setTeamGame(start.teamGame);
    const std::string_view limit = start.blockLimit;
    // An empty limit and "0" both read as no limit. Any other text is shown as sent: "3" gives
    // "Block Limit: 3".
    view_.rules.limit = limit.empty() || limit == "0"
                            ? QStringLiteral("Block Limit: None")
                            : QStringLiteral("Block Limit: ") + wire::fromWire(limit);
    setplayer(3, start.seat3InPlay);
    setplayer(4, start.seat4InPlay);
    const QString starter = wire::fromWire(start.starter);
    if (chatLine_) chatLine_(starter + QStringLiteral(" has started a game."));
    giveWaitingSeatsTheirBots(2);
  });
}

void GameBoard::morestats(std::string_view rest) {
  // The notice carries one on/off field, which becomes the team-game flag.
  notice(rest, [&](NoticeFields& fields) { setTeamGame(fields.onOff()); });
}

void GameBoard::removepegs(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    // Only seats 3 and 4 can leave a game.
    const int seat = fields.numberIn(3, 4);
    // A seat that leaves shows as out of play with an empty progress bar. Each of its pawns goes
    // back to position 0 in the mirror and to its start spot on screen, unhighlighted.
    view_.seat(seat).progressWidth = 0;
    view_.seat(seat).notPlaying = true;
    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      state_.position(seat, pawn) = 0;
      view_.pawn(seat, pawn) = {geometry::startSpot(seat, pawn), false};
    }
  });
}

void GameBoard::winner(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    view_.error.visible = false;
    // Codes up to kSeatCount name single seats. kTeamAWins and kTeamBWins name the teams, and
    // kTeamBWins is the highest code accepted.
    const int code = fields.numberIn(1, kTeamBWins);
    const QString name = code == kTeamAWins   ? QStringLiteral("Team A")
                         : code == kTeamBWins ? QStringLiteral("Team B")
                                              : caption(code);
    playsounds(QStringLiteral("winner"));
    // A team's code (5, 6) is also a spy's slot number: only a seat can be "You".
    const bool ownWin = state_.isOwnSeat(code);
    const QString text = ownWin ? QStringLiteral("You have Won the Game!")
                                : name + QStringLiteral(" has Won the Game!");
    view_.log = text;
    if (chatLine_) chatLine_(text);
    const auto crown = [this](int seat) {
      view_.seat(seat).winner = true;
      view_.seat(seat).progressWidth = geometry::kProgressFullWidth;
    };
    // A team win crowns both of its seats: team A is seats 1 and 2, team B is seats 3 and 4.
    if (code == kTeamAWins || code == kTeamBWins) {
      crown(code == kTeamAWins ? 1 : 3);
      crown(code == kTeamAWins ? 2 : 4);
    } else {
      crown(code);
    }
    for (BoardView::Seat& seat : view_.seats) {
      seat.turnFrame = false;
      seat.passButton = false;
    }
    // Only the hosting window gets the start button back for the next game.
    if (hosting_) view_.startButton = true;
    hideBonuses();
    // A team win is not recorded.
    if (tally_ && state_.ownSeat() != 0) {
      if (ownWin) {
        tally_->addgame(QStringLiteral("addtomine"));
      } else if (code <= kSeatCount) {
        tally_->addgame(name);
      }
    }
  });
}

}  // namespace play
