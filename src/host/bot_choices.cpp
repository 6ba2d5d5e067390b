#include "host/bot_choices.h"

#include <array>
#include <cstdint>
#include <span>

#include "host/board_rules.h"
#include "host/move_options.h"

namespace host {

namespace {

// One choice's view of the game: the options held, read once, and whether each pawn may move
// each value, judged at most once, as the four choices ask the same questions again and again.
class Choice {
 public:
  Choice(const GameState& game, int seat) : game_(game), seat_(seat) {
    for (std::size_t i = 0; i < kOptionOrder.size(); ++i) {
      const int v = optionValue(game.values, kOptionOrder[i]);
      value_[i] = v;
      if (v > 0 && v < kValueLimit && firstOptionOf_[v] == 0) {
        firstOptionOf_[v] = kOptionOrder[i];
        held_[heldCount_++] = v;
      }
    }
    for (auto& pawn : legal_) pawn.fill(kUnjudged);
  }

  const GameState& game() const { return game_; }
  int seat() const { return seat_; }
  int position(int pawn) const { return game_.pawns.position(seat_, pawn); }

  // Each value held once.
  std::span<const int> heldValues() const { return {held_.data(), heldCount_}; }

  bool legal(int pawn, int v) {
    if (v >= kValueLimit) return oktomove(game_, seat_, pawn, v) > 0;
    std::int8_t& known = legal_[pawn][v];
    if (known == kUnjudged) known = oktomove(game_, seat_, pawn, v) > 0 ? 1 : 0;
    return known == 1;
  }

  // The pawn moving exactly `v` squares with the first option in the bot's order worth that.
  std::optional<BotMove> moveBy(int pawn, int v) {
    if (v <= 0 || v >= kValueLimit || firstOptionOf_[v] == 0 || !legal(pawn, v)) {
      return std::nullopt;
    }
    return BotMove{firstOptionOf_[v], pawn};
  }

  // The first option in the bot's order that moves the pawn.
  std::optional<BotMove> anyMoveOf(int pawn) {
    for (std::size_t i = 0; i < kOptionOrder.size(); ++i) {
      if (value_[i] != 0 && legal(pawn, value_[i])) return BotMove{kOptionOrder[i], pawn};
    }
    return std::nullopt;
  }

  bool outOnTheBoard(int pawn) const {
    const int square = position(pawn);
    return square != kStartArea && square != goalSquare(seat_);
  }

 private:
  // Options are worth at most a capture bonus; anything else is judged without the memo.
  static constexpr int kValueLimit = kCaptureBonus + 1;
  static constexpr std::int8_t kUnjudged = -1;

  const GameState& game_;
  int seat_;
  std::array<int, kOptionCount> value_{};
  std::array<int, kValueLimit> firstOptionOf_{};  // by value; 0 = not held
  std::array<int, kOptionCount> held_{};
  std::size_t heldCount_ = 0;
  std::array<std::array<std::int8_t, kValueLimit>, kPawnCount + 1> legal_{};
};

// The highest-numbered pawn in the start area, entered with the first 5 among die 1, die 2,
// both dice, doubles extra 1 and 2.
std::optional<BotMove> enterHighestPawn(Choice& choice) {
  int pawn = 0;
  for (int p = 1; p <= kPawnCount; ++p) {
    if (choice.position(p) == kStartArea) pawn = p;
  }
  if (pawn == 0) return std::nullopt;
  for (int option : {1, 2, 3, 6, 7}) {
    if (optionValue(choice.game().values, option) == kEntryValue &&
        choice.legal(pawn, kEntryValue)) {
      return BotMove{option, pawn};
    }
  }
  return std::nullopt;
}

std::optional<BotMove> start(Choice& choice) {
  if (choice.game().pawns.pawnsOf(choice.seat(), entrySquare(choice.seat())) > 0) {
    return std::nullopt;
  }
  return enterHighestPawn(choice);
}

// Aims at opponents' pawns by plain square numbers, no wrap-around: only what lies ahead by
// number. Own pawns in order; for each, the first opponent pawn (by seat, then pawn) that stands
// a held value ahead of it where it may move.
std::optional<BotMove> send(Choice& choice) {
  const PawnBoard& pawns = choice.game().pawns;
  // Each square's first opponent pawn in that order, as its place in it.
  constexpr std::uint8_t kNobody = 0xff;
  std::array<std::uint8_t, kHighestSquare + 1> firstAimedAt;
  firstAimedAt.fill(kNobody);
  std::uint8_t place = 0;
  for (int other = 1; other <= kSeatCount; ++other) {
    if (other == choice.seat()) continue;
    for (int target = 1; target <= kPawnCount; ++target, ++place) {
      std::uint8_t& first = firstAimedAt[pawns.position(other, target)];
      if (first == kNobody) first = place;
    }
  }
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    const int from = choice.position(pawn);
    std::uint8_t best = kNobody;
    int bestValue = 0;
    for (const int v : choice.heldValues()) {
      const int square = from + v;
      if (square > kHighestSquare || firstAimedAt[square] >= best) continue;
      if (choice.legal(pawn, v)) {
        best = firstAimedAt[square];
        bestValue = v;
      }
    }
    if (best != kNobody) return choice.moveBy(pawn, bestValue);
  }
  return std::nullopt;
}

std::optional<BotMove> home(Choice& choice) {
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    if (!choice.outOnTheBoard(pawn)) continue;
    const int toGoal = kStepsToGoal - stepsFromEntry(choice.seat(), choice.position(pawn));
    if (auto move = choice.moveBy(pawn, toGoal)) return move;
  }
  return std::nullopt;
}

std::optional<BotMove> anyMove(Choice& choice) {
  for (int pawn = 1; pawn <= kPawnCount; ++pawn) {
    if (!choice.outOnTheBoard(pawn)) continue;
    if (auto move = choice.anyMoveOf(pawn)) return move;
  }
  return std::nullopt;
}

}  // namespace

std::optional<BotMove> checkforcomputerstart(const GameState& game, int seat) {
  Choice choice(game, seat);
  return start(choice);
}

std::optional<BotMove> checkforcomputersend(const GameState& game, int seat) {
  Choice choice(game, seat);
  return send(choice);
}

std::optional<BotMove> checkforcomputerhome(const GameState& game, int seat) {
  Choice choice(game, seat);
  return home(choice);
}

std::optional<BotMove> checkforcomputermove(const GameState& game, int seat) {
  Choice choice(game, seat);
  return anyMove(choice);
}

std::optional<BotMove> chooseComputerMove(const GameState& game, int seat) {
  Choice choice(game, seat);
  if (auto move = start(choice)) return move;
  if (auto move = send(choice)) return move;
  if (auto move = home(choice)) return move;
  if (auto move = anyMove(choice)) return move;
  return enterHighestPawn(choice);
}

}  // namespace host
