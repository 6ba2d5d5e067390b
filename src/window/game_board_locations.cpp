// The late joiner's report: a running game drawn whole.
#include "window/board_geometry.h"
#include "window/game_board_change.h"

namespace play {

void GameBoard::locations(std::string_view rest) {
  notice(rest, [&](NoticeFields& fields) {
    if (fields.number() != state_.ownSlot) return;
    const int seatToMove = fields.numberIn(0, kSeats);
    state_.seatToMove = seatToMove;
    const int phase = fields.numberIn(0, 2);
    readHouseRules(fields);
    const std::string_view seat3 = fields.text();
    const std::string_view seat4 = fields.text();
    const int die1 = fields.dieValue();
    const int die2 = fields.dieValue();
    std::array<int, kBonusWidgets> bonuses{};
    for (int n : {kCaptureBonus1, kCaptureBonus2, kCaptureBonus3, kHomeBonus1, kHomeBonus2,
                  kHomeBonus3}) {
      bonuses[n - 1] = fields.number();
    }
    bonuses[kDoublesExtra1 - 1] = fields.dieValue();
    bonuses[kDoublesExtra2 - 1] = fields.dieValue();
    for (int seat = 1; seat <= kSeats; ++seat) {
      for (int pawn = 1; pawn <= kPawns; ++pawn) state_.position(seat, pawn) = fields.position(seat);
    }
    giveWaitingSeatsTheirBots(1);
    for (int n = 1; n <= kBonusWidgets; ++n) setbonus(n, bonuses[n - 1]);
    setplayer(3, seat3);
    setplayer(4, seat4);
    // Exactly on their squares: a block shows as one pawn until one of the two moves.
    for (int seat = 1; seat <= kSeats; ++seat) {
      const geometry::SeatPlaces places = geometry::placeExactly(seat, state_.positions[seat - 1]);
      for (int pawn = 1; pawn <= kPawns; ++pawn) view_.pawn(seat, pawn).place = places[pawn - 1];
    }
    // A die already used in this turn is drawn empty and stays 0.
    rollDice(die1, die2);
    if (seatToMove == 0) return;
    view_.seat(seatToMove).turnFrame = true;
    if (state_.isOwnSeat(seatToMove)) {
      state_.mayMove = true;
      state_.turnPhase = phase;
      state_.dice = {die1, die2};
    }
    showTurn(seatToMove);
  });
}

}  // namespace play
