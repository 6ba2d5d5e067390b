// Notices about moves: a pawn moved, a pawn captured.
#include "window/board_geometry.h"
#include "window/game_board_change.h"

namespace play {

void GameBoard::movehim(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    const int seat = fields.seat();
    const int option = fields.numberIn(1, 12);
    const int pawn = fields.pawn();
    const int position = fields.position(seat);
    setprogress(seat, fields.number());
    if (option == 1 || option == 2) cleardice(option);
    if (option == 3) {
      cleardice(1);
      cleardice(2);
    }
    state_.position(seat, pawn) = position;
    view_.log = position == geometry::goalValue(seat)
                    ? eventText(seat, "You have moved a pawn HOME.", " moved a pawn HOME.")
                    : eventText(seat, "You have moved a pawn.", " moved a pawn.");
    // Offset onto a blockmate; every lone pawn of the seat back on its square.
    placeMoved(seat, pawn);
    for (int n : {kCaptureBonus1, kCaptureBonus2, kCaptureBonus3, kHomeBonus1, kHomeBonus2,
                  kHomeBonus3}) {
      setbonus(n, fields.number());
    }
    setbonus(kDoublesExtra1, fields.dieValue());
    setbonus(kDoublesExtra2, fields.dieValue());
    if (fields.text().starts_with('t')) state_.mayMove = true;
    playsounds(QStringLiteral("movepiece"));
  });
}

void GameBoard::sendback(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    const int capturing = fields.seat();
    const int captured = fields.seat();
    const int pawn = fields.pawn();
    sendToStart(captured, pawn, fields.number());
    const bool own = state_.isOwnSeat(capturing);
    view_.log = own ? QStringLiteral("You have sent ") + caption(captured) +
                          QStringLiteral(" back to start.")
                    : caption(capturing) + QStringLiteral(" sent ") + caption(captured) +
                          QStringLiteral(" back to start.");
    playsounds(own ? QStringLiteral("gotbonus") : QStringLiteral("sendback"));
  });
}

}  // namespace play
