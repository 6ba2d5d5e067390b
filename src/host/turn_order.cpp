#include "host/turn_order.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

void buildTable(GameState& game, bool seat3Connected, bool seat4Connected) {
  game.seats[3].inGame = game.seats[4].inGame = true;
  game.seat3InPlay = game.seat4InPlay = true;
  game.turnTable = {1, 3, 2, 4};
  if (game.rules.teamGame || game.rules.fullGame) return;
  if (!seat3Connected && !seat4Connected) {
    game.turnTable = {1, 2, 0, 0};
    game.seat3InPlay = game.seat4InPlay = false;
    game.seats[3].inGame = game.seats[4].inGame = false;
  } else if (seat3Connected && !seat4Connected) {
    game.turnTable = {1, 3, 2, 0};
    game.seat4InPlay = false;
    game.seats[4].inGame = false;
  }
}

}  // namespace

void setturns(GameState& game, bool seat3Connected, bool seat4Connected) {
  buildTable(game, seat3Connected, seat4Connected);
  // The windows have shown a declined seat as not playing and its pawns are gone: its turns
  // would move pawns nobody sees.
  if (game.declined[3]) game.seats[3].inGame = game.seat3InPlay = false;
  if (game.declined[4]) game.seats[4].inGame = game.seat4InPlay = false;
}

bool seatPlays(const GameState& game, int seat) {
  return game.seats[seat].inGame &&
         std::find(game.turnTable.begin(), game.turnTable.end(), seat) != game.turnTable.end();
}

int advanceTurn(GameState& game) {
  // Ends: seats 1 and 2 are always in the table and in the game, and the game is over before
  // both of them (or a lone seat) have every pawn home.
  for (;;) {
    game.turnIndex = game.turnIndex % kSeatCount + 1;
    const int seat = game.turnTable[game.turnIndex - 1];
    if (seat != 0 && game.seats[seat].inGame && !game.pawns.allOnGoal(seat)) return seat;
  }
}

void turnAfterRemovedSeat(GameState& game, int removedSeat) {
  constexpr std::array<int, kSeatCount> kPlayingOrder{1, 3, 2, 4};
  const auto at = std::find(kPlayingOrder.begin(), kPlayingOrder.end(), removedSeat);
  const auto place = [&game](int seat) {
    return static_cast<int>(std::find(game.turnTable.begin(), game.turnTable.end(), seat) -
                            game.turnTable.begin()) +
           1;
  };
  // Seats 1 and 2 are always in the table, so a follower is always found.
  for (int step = 1; step < kSeatCount; ++step) {
    const int follower = kPlayingOrder[(at - kPlayingOrder.begin() + step) % kSeatCount];
    if (!seatPlays(game, follower)) continue;
    game.turnIndex = (place(follower) + kSeatCount - 2) % kSeatCount + 1;
    return;
  }
}

int winnerCode(const GameState& game, int seat) {
  if (!game.pawns.allOnGoal(seat)) return 0;
  if (!game.rules.teamGame) return seat;
  if (!game.pawns.allOnGoal(partnerSeat(seat))) return 0;
  return seat <= 2 ? protocol::kTeamAWins : protocol::kTeamBWins;
}

}  // namespace host
