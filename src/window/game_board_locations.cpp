// The late joiner's report: a running game drawn whole.
#include "net/protocol_notices.h"
#include "window/board_geometry.h"
#include "window/game_board_change.h"
#include "window/mirror_rules.h"

namespace play {

void GameBoard::locations(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    // A report for another slot is not ours: the rest of it is not even read.
    if (fields.number() != state_.ownSlot) return;
    const protocol::Locations report = protocol::readLocations(rest);
    const int seatToMove = report.seatToMove;
    state_.seatToMove = seatToMove;
    showHouseRules(report.rules);
    state_.positions = report.positions;
    // The best we can know of the turn's blocks; exact unless the turn has moved already.
    if (seatToMove != 0) state_.turnStartBlocks = standingBlocks(state_, seatToMove);
    giveWaitingSeatsTheirBots(1);
    setbonuses(report.bonuses);
    setplayer(3, report.seat3InPlay);
    setplayer(4, report.seat4InPlay);
    // A block shows both its pawns, side by side as if they had arrived in pawn order.
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      const geometry::SeatPlaces places =
          geometry::placeWithBlocks(seat, state_.positions[seat - 1]);
      for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
        view_.pawn(seat, pawn).place = places[pawn - 1];
      }
    }
    // A die already used in this turn is drawn empty and stays 0.
    rollDice(report.dice[0], report.dice[1]);
    if (seatToMove == 0) return;
    view_.seat(seatToMove).turnFrame = true;
    if (state_.isOwnSeat(seatToMove)) {
      state_.mayMove = true;
      state_.turnPhase = report.phase;
      state_.dice = report.dice;
    }
    showTurn(seatToMove);
  });
}

}  // namespace play
