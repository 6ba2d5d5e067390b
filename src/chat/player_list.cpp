/*
 * Holds one rule, the bot takeover offer, as a plain test of its four inputs.
 */
#include "chat/player_list.h"

namespace people {

bool offersBotTakeover(int ownSlot, int seat, bool teamGame, bool seatDropped) {
  return ownSlot == 1 && !teamGame && (seat == 3 || seat == 4) && !seatDropped;
}

}  // namespace people
