// The window's move offers against the host's own judgement, on seeded random boards. Each board
// is a turn start the window saw through the host's notices, followed by a few moves of that turn
// and perhaps a roll again; after every step the markers and the one-click entry must offer
// exactly the moves the host would accept, no more and no fewer.
#include "host/block_limit.h"
#include "host/board.h"
#include "host/move_options.h"
#include "host/moves.h"
#include "net/protocol_notices.h"
#include "net/wire_codec.h"
#include "window/game_board.h"
#include "window/mirror_rules.h"
#include "window/target_markers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using host::kPawnCount;
using host::kSeatCount;

// The payload of a whole message, as the window's handlers take it.
std::string fieldsOf(const std::string& message) {
  return std::string(wire::splitCommand(message).rest);
}

// How often the boards met the moves that the window used to offer wrongly.
struct Coverage {
  int blockedEntries = 0;   // a 5 held, the entry square not to be taken
  int partnerLandings = 0;  // refused only because the pawn there is a partner's
  int blockReforming = 0;   // refused only because the turn's block would re-form
  int bonusMoves = 0;       // moves offered with a capture or home bonus
  int rollAgains = 0;
};

class OfferAgreement {
 public:
  OfferAgreement(std::uint32_t seed, Coverage& coverage) : rng_(seed), coverage_(coverage) {}

  void run() {
    seat_ = draw(1, kSeatCount);
    game_.rules.blocking = draw(0, 9) < 7;
    game_.rules.pouncing = draw(0, 9) < 7;
    game_.rules.teamGame = draw(0, 1) == 1;
    placeRandomPawns();
    showBoardToWindow();

    // The turn starts: both sides take its blocks from the board as it stands.
    game_.seatToMove = seat_;
    game_.phase = host::TurnPhase::Move;
    host::findBlockmates(game_, seat_);
    board_.getnextplayer(std::to_string(seat_) + "+1+");
    roll();
    playSomeMoves();
    if (draw(0, 9) < 4) {
      // Doubles: the same turn goes on with a new roll and the blocks it began with.
      ++coverage_.rollAgains;
      board_.rollagain(std::to_string(seat_) + "+");
      board_.getnextplayer(std::to_string(seat_) + "+1+");
      roll();
      playSomeMoves();
    }
  }

 private:
  int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  // Pawns crowd a few squares (the own entry square among them) so that blocks, captures and
  // shared squares are common; no square outside the start areas and goals holds more than two.
  void placeRandomPawns() {
    std::vector<int> crowded{host::entrySquare(seat_)};
    for (int i = 0; i < 4; ++i) crowded.push_back(draw(1, host::kLastTrackSquare));
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
        int square = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
          const int kind = draw(0, 99);
          if (kind < 25) break;
          if (kind < 32) {
            square = host::goalSquare(seat);
            break;
          }
          square = crowded[draw(0, static_cast<int>(crowded.size()) - 1)];
          if (kind < 55 || host::stepsFromEntry(seat, square) < 0) {
            square = host::squareAtStep(seat, draw(0, host::kStepsToGoal - 1));
          }
          if (game_.pawns.pawnsOn(square) < 2) break;
          square = 0;
        }
        game_.pawns.place(seat, pawn, square);
      }
    }
  }

  // The window joins while another seat is to move, then sees the own seat's turn begin.
  void showBoardToWindow() {
    board_.setRandom([](int) { return 0; });
    board_.setOwnSlot(seat_);
    protocol::Locations report;
    report.recipient = seat_;
    report.seatToMove = seat_ % kSeatCount + 1;
    report.phase = host::TurnPhase::Roll;
    report.rules = host::ruleFlags(game_.rules);
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
        report.positions[seat - 1][pawn - 1] = game_.pawns.position(seat, pawn);
      }
    }
    board_.locations(fieldsOf(protocol::write(report)));
    board_.morestats(game_.rules.teamGame ? "1+" : "0+");
  }

  // Fives come often, so that pawns in the start area have something to try.
  void roll() {
    host::MoveValues& values = game_.values;
    values.die1 = draw(0, 3) == 0 ? 5 : draw(1, 6);
    values.die2 = draw(0, 3) == 0 ? 5 : draw(1, 6);
    values.captureBonus = {};
    values.homeBonus = {};
    values.doublesExtra =
        values.die1 == values.die2 ? std::array{values.die1, values.die2} : std::array{0, 0};
    board_.hisdice(fieldsOf(protocol::write(protocol::HisDice{
        seat_, host::TurnPhase::Move, {values.die1, values.die2}, values.doublesExtra, false})));
    compareOffers();
  }

  // A few legal moves of the seat, each told to the window as the host tells it.
  void playSomeMoves() {
    const int moves = draw(0, 4);
    for (int i = 0; i < moves; ++i) {
      std::vector<std::pair<int, int>> legal;  // option, pawn
      for (int option = 1; option <= protocol::kOptionCount; ++option) {
        for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
          host::GameState trial = game_;
          if (!host::executeMove(trial, seat_, option, pawn).refusal)
            legal.emplace_back(option, pawn);
        }
      }
      if (legal.empty()) return;
      const auto [option, pawn] = legal[draw(0, static_cast<int>(legal.size()) - 1)];
      const host::MoveOutcome outcome = host::executeMove(game_, seat_, option, pawn);
      board_.movehim(fieldsOf(protocol::write(
          protocol::MoveHim{seat_, option, pawn, outcome.landing, game_.seats[seat_].progress,
                            host::heldBonuses(game_.values), outcome.moreMoves})));
      if (outcome.captured.seat != 0) {
        const int captured = outcome.captured.seat;
        board_.sendback(
            fieldsOf(wire::message("CMD_sendback", {seat_, captured, outcome.captured.pawn,
                                                    game_.seats[captured].progress})));
      }
      compareOffers();
    }
  }

  // The host's verdict on the move: where the pawn lands, 0 when refused.
  int hostLanding(const host::GameState& game, int option, int pawn) const {
    host::GameState trial = game;
    const host::MoveOutcome outcome = host::executeMove(trial, seat_, option, pawn);
    return outcome.refusal ? 0 : outcome.landing;
  }

  void compareOffers() {
    const play::GameState& mirror = board_.state();
    for (int seat = 1; seat <= kSeatCount; ++seat) {
      for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
        ASSERT_EQ(mirror.position(seat, pawn), game_.pawns.position(seat, pawn)) << seat << pawn;
      }
    }
    const host::MoveValues held = play::heldValues(mirror);
    for (int option = 1; option <= protocol::kOptionCount; ++option) {
      ASSERT_EQ(host::optionValue(held, option), host::optionValue(game_.values, option))
          << "option " << option;
    }

    for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
      if (game_.pawns.position(seat_, pawn) == host::kStartArea) {
        compareEntry(pawn);
        continue;
      }
      for (int option = 1; option <= protocol::kOptionCount; ++option) {
        const int landing = hostLanding(game_, option, pawn);
        const int offered = play::markerTarget(mirror, pawn, play::markerValue(mirror, option));
        ASSERT_EQ(offered, landing) << "pawn " << pawn << " option " << option;
        countRefusals(option, pawn, landing);
        if (landing != 0 && option >= 4) ++coverage_.bonusMoves;
      }
    }
  }

  void compareEntry(int pawn) {
    bool fiveHeld = false;
    bool accepted = false;
    for (int option = 1; option <= protocol::kOptionCount; ++option) {
      fiveHeld |= host::optionValue(game_.values, option) == host::kEntryValue;
      accepted |= hostLanding(game_, option, pawn) != 0;
    }
    const std::optional<int> entry = play::entryOption(board_.state(), pawn);
    ASSERT_EQ(entry.has_value(), accepted) << "pawn " << pawn;
    if (entry) {
      ASSERT_NE(hostLanding(game_, *entry, pawn), 0) << "option " << *entry;
    }
    if (fiveHeld && !accepted) ++coverage_.blockedEntries;
  }

  // Counts the refusals that only the Team Game or the turn's blocks explain.
  void countRefusals(int option, int pawn, int landing) {
    if (landing != 0 || host::optionValue(game_.values, option) == 0) return;
    if (game_.rules.teamGame) {
      host::GameState noTeams = game_;
      noTeams.rules.teamGame = false;
      if (hostLanding(noTeams, option, pawn) != 0) ++coverage_.partnerLandings;
    }
    host::GameState noBlocks = game_;
    noBlocks.seats[seat_].blockmate = {};
    if (hostLanding(noBlocks, option, pawn) != 0) ++coverage_.blockReforming;
  }

  std::mt19937 rng_;
  Coverage& coverage_;
  int seat_ = 1;
  host::GameState game_;
  play::GameBoard board_;
};

TEST(OfferAgreement, WindowOffersExactlyWhatTheHostAccepts) {
  Coverage coverage;
  for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
    SCOPED_TRACE(seed);
    OfferAgreement(seed, coverage).run();
    if (::testing::Test::HasFatalFailure()) return;
  }
  // The boards met every case the window used to get wrong, and bonuses and roll-agains.
  EXPECT_GT(coverage.blockedEntries, 50);
  EXPECT_GT(coverage.partnerLandings, 50);
  EXPECT_GT(coverage.blockReforming, 20);
  EXPECT_GT(coverage.bonusMoves, 50);
  EXPECT_GT(coverage.rollAgains, 500);
}

}  // namespace
