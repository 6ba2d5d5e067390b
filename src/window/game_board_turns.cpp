// Notices about turns: who is to move, the roll, doubles, passes, penalties and the warning.
#include "net/protocol_notices.h"
#include "window/board_geometry.h"
#include "window/game_board_change.h"
#include "window/mirror_rules.h"

namespace play {

// Every seat's frame and pass button and all bonus widgets are cleared first; then only the new
// seat's frame is lit.
void GameBoard::getnextplayer(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    state_.mayMove = false;
    view_.error.visible = false;
    const int seat = fields.seat();
    // A roll again goes on with the same turn, and with the blocks it began with.
    if (!rollingAgain_ || seat != state_.seatToMove) {
      state_.turnStartBlocks = standingBlocks(state_, seat);
    }
    rollingAgain_ = false;
    state_.seatToMove = seat;
    state_.turnPhase = fields.phase();
    cleargrays();
    for (BoardView::Seat& widgets : view_.seats) {
      widgets.turnFrame = false;
      widgets.passButton = false;
    }
    hideBonuses();
    view_.seat(seat).turnFrame = true;
    // Both faces reset to 1. The dice move to the seat's turn spots only when the new phase is a
    // roll.
    view_.dice[0].face = 1;
    view_.dice[1].face = 1;
    if (state_.turnPhase == TurnPhase::Roll) {
      view_.dice[0].place = geometry::seatWidgets(seat).turnDice1;
      view_.dice[1].place = geometry::seatWidgets(seat).turnDice2;
    }
    showTurn(seat);
  });
}

void GameBoard::hisdice(std::string_view rest) {
  notice(rest, protocol::readHisDice, [&](const protocol::HisDice& roll) {
    rollDice(roll.dice[0], roll.dice[1]);
    setbonus(kDoublesExtra1, roll.doublesExtra[0]);
    setbonus(kDoublesExtra2, roll.doublesExtra[1]);
    // Intended: "dice" is the sound of doubles, "doubledice" of any other roll.
    if (roll.doublesExtra[0] > 0) {
      view_.log = QStringLiteral(" DOUBLES!");
      playsounds(QStringLiteral("dice"));
    } else {
      playsounds(QStringLiteral("doubledice"));
    }
    // Spies and other seats stop here. Only the own seat takes mayMove, the phase and the die
    // values that its offered moves are built from.
    if (!state_.isOwnSeat(roll.seat)) return;
    state_.mayMove = true;
    state_.turnPhase = roll.phase;
    state_.dice = roll.dice;
    if (roll.mayPass) view_.seat(roll.seat).passButton = true;
  });
}

void GameBoard::rollagain(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    const int seat = fields.seat();
    // The next getnextplayer for this same seat reads this flag and keeps the turn's starting
    // blocks.
    rollingAgain_ = true;
    view_.log = eventText(seat, "You get to roll again.", " gets to roll again.");
    playsounds(QStringLiteral("rollagain"));
  });
}

void GameBoard::nomoves(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    const int seat = fields.seat();
    view_.log = eventText(seat, "You have no valid moves.", " has no valid moves.");
    // No move is left, so the markers and the pass buttons are removed.
    cleargrays();
    hidePassButtons();
    playsounds(QStringLiteral("nomoves"));
  });
}

void GameBoard::passing(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    const int seat = fields.seat();
    view_.log = eventText(seat, "You have passed.", " has passed.");
    cleargrays();
    // Only the first four widgets go; their values stay, like the other tokens.
    for (int n = 1; n <= 4; ++n) view_.bonus(n).visible = false;
    hidePassButtons();
    playsounds(QStringLiteral("nomoves"));
  });
}

void GameBoard::gotpenalty(std::string_view rest) {
  notice(rest, protocol::readGotPenalty, [&](const protocol::GotPenalty& penalty) {
    const int seat = penalty.seat;
    // A pawn of 0 means no pawn goes back to start; the log, the dice and the sound still update.
    if (penalty.pawn != 0) sendToStart(seat, penalty.pawn, penalty.progress);
    view_.log = eventText(seat, "You got a Doubles Penalty.", " got a 3 Double Penalty.");
    cleargrays();
    hidePassButtons();
    rollDice(penalty.dice[0], penalty.dice[1]);
    setbonus(kDoublesExtra1, penalty.dice[0]);
    setbonus(kDoublesExtra2, penalty.dice[1]);
    playsounds(QStringLiteral("nomoves"));
  });
}

void GameBoard::gotpenalty1(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    const int seat = fields.seat();
    // The pawn field may say none (0). All three fields are read before the check, so the notice
    // is consumed the same way either way.
    const int pawn = fields.pawnOrNone();
    const int progress = fields.number();
    if (pawn != 0) sendToStart(seat, pawn, progress);
    view_.log = eventText(seat, "You got a Limit Penalty", " got a Limited Penalty");
    cleargrays();
    playsounds(QStringLiteral("nomoves"));
  });
}

void GameBoard::warning(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    const int seat = fields.seat();
    const int pawn = fields.pawn();
    BoardView::Warning& warning = view_.warning;
    // Every window moves the warning onto the pawn. Only the warned seat's own window restarts the
    // animation from frame 0 and shows it.
    warning.place = view_.pawn(seat, pawn).place;
    if (!state_.isOwnSeat(seat)) return;
    warning.count = 0;
    warning.frame = 0;
    warning.running = true;
    warning.visible = true;
  });
}

}  // namespace play
