// Notices about moves: a pawn moved, a pawn captured.
#include "net/protocol_notices.h"
#include "window/board_geometry.h"
#include "window/game_board_change.h"

namespace play {

// The motion takes its starting point from the mirror before the mirror is overwritten, so the
// drawn move runs from where the pawn stood to where the host put it.
void GameBoard::movehim(std::string_view rest) {
  notice(rest, protocol::readMoveHim, [&](const protocol::MoveHim& move) {
    const int seat = move.seat;
    setprogress(seat, move.progress);
    // Option 1 or 2 empties that die and option 3 empties both. Any other value leaves the dice as
    // they are.
    if (move.option == 1 || move.option == 2) cleardice(move.option);
    if (move.option == 3) {
      cleardice(1);
      cleardice(2);
    }
    view_.motions.push_back({.seat = seat,
                             .pawn = move.pawn,
                             .from = state_.position(seat, move.pawn),
                             .to = move.position});
    state_.position(seat, move.pawn) = move.position;
    // A move that ends exactly on the seat's goal value is logged as reaching HOME.
    view_.log = move.position == geometry::goalValue(seat)
                    ? eventText(seat, "You have moved a pawn HOME.", " moved a pawn HOME.")
                    : eventText(seat, "You have moved a pawn.", " moved a pawn.");
    // Offset onto a blockmate; every lone pawn of the seat back on its square.
    placeMoved(seat, move.pawn);
    setbonuses(move.bonuses);
    // Only a set flag grants another move; a cleared flag leaves mayMove as it was.
    if (move.moreMoves) state_.mayMove = true;
    playsounds(QStringLiteral("movepiece"));
  });
}

void GameBoard::sendback(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    // The fields are read in a fixed order: capturing seat, captured seat, pawn, then the number
    // handed to sendToStart.
    const int capturing = fields.seat();
    const int captured = fields.seat();
    const int pawn = fields.pawn();
    sendToStart(captured, pawn, fields.number());
    view_.motions.back().afterMove = true;
    const bool own = state_.isOwnSeat(capturing);
    view_.log = own ? QStringLiteral("You have sent ") + caption(captured) +
                          QStringLiteral(" back to start.")
                    : caption(capturing) + QStringLiteral(" sent ") + caption(captured) +
                          QStringLiteral(" back to start.");
    // The capturer's own window plays the bonus sound. Every other window, including the captured
    // seat's, plays the send-back sound.
    playsounds(own ? QStringLiteral("gotbonus") : QStringLiteral("sendback"));
  });
}

}  // namespace play
