/*
 * Runs a table through people::offersBotTakeover. In these rows the takeover is offered only for
 * own slot 1 at seat 3 or 4, outside a team game and with dropped false. Changing any one of the
 * four inputs turns the offer off.
 */
#include "chat/player_list.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayerList, TheBotTakeoverIsOfferedUnderAllFourConditionsOnly) {
  struct Case {
    int ownSlot;
    int seat;
    bool teamGame;
    bool dropped;
    bool offered;
  };
  const Case cases[] = {
      {1, 3, false, false, true},  {1, 4, false, false, true},  {1, 1, false, false, false},
      {1, 2, false, false, false}, {2, 3, false, false, false}, {5, 4, false, false, false},
      {1, 3, true, false, false},  {1, 4, false, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(people::offersBotTakeover(c.ownSlot, c.seat, c.teamGame, c.dropped), c.offered)
        << c.ownSlot << " " << c.seat << " " << c.teamGame << " " << c.dropped;
  }
}

}  // namespace
