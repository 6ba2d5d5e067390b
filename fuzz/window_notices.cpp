// Any script of host notices and user clicks on the board side of the main window, one a line.
// A line is a notice (routed as the window routes it) or one of:
//   slot N       the window's own slot (0 to 9) from its login
//   host         this copy hosts the game
//   name S text  a user with that name holds seat S
//   dice, pawn S P, pawnr S P (right button), marker N, pass S, ok
//                the user clicks a widget of the board; only a shown widget can be clicked
//   tick         the warning animation's timer, while it runs
// After every line the mirror must hold what a board can show, and every request the window
// sends must come from its own seat in its turn, or for a move while the host lets it move.

#include "net/protocol_fields.h"
#include "net/wire_text.h"
#include "script_lines.h"
#include "window/game_board.h"
#include "window/notice_routes.h"
#include "window/turn_interaction.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

using play::GameBoard;
using play::TurnInteraction;

void require(bool holds) {
  if (!holds) __builtin_trap();
}

// A line's first word and what follows the blank after it.
struct Words {
  std::string_view first;
  std::string_view rest;
};
Words cutWord(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

struct SeatAndPawn {
  int seat;
  int pawn;
};
std::optional<SeatAndPawn> seatAndPawn(std::string_view text) {
  const Words words = cutWord(text);
  const auto seat = fuzzing::numberIn(words.first, 1, protocol::kSeatCount);
  const auto pawn = fuzzing::numberIn(words.rest, 1, protocol::kPawnCount);
  if (!seat || !pawn) return std::nullopt;
  return SeatAndPawn{*seat, *pawn};
}

class Harness {
 public:
  Harness()
      : turn_(board_, {.loggedIn = [] { return true; },
                       .send = [this](std::string_view message) { checkRequest(message); }}) {
    board_.setRandom([](int n) { return n / 2; });
  }

  void run(std::string_view line) {
    const play::BoardView& view = board_.view();
    const auto [word, args] = cutWord(line);
    if (word == "slot") {
      if (const auto slot = fuzzing::numberIn(args, 0, 9)) board_.setOwnSlot(*slot);
    } else if (word == "host") {
      board_.setHosting(true);
    } else if (word == "name") {
      const Words name = cutWord(args);
      const auto seat = fuzzing::numberIn(name.first, 1, protocol::kSeatCount);
      if (seat) board_.setCaption(*seat, wire::fromWire(name.rest));
    } else if (word == "dice") {
      turn_.dice_2Click();
    } else if (word == "pawn" || word == "pawnr") {
      const auto clicked = seatAndPawn(args);
      if (clicked && view.pawn(clicked->seat, clicked->pawn).visible) {
        turn_.piece_12MouseUp(clicked->seat, clicked->pawn,
                              word == "pawnr" ? Qt::RightButton : Qt::LeftButton);
      }
    } else if (word == "marker") {
      const auto marker = fuzzing::numberIn(args, 1, play::kMarkers);
      if (marker && view.marker(*marker).visible) turn_.piece_gray1Click(*marker);
    } else if (word == "pass") {
      const auto seat = fuzzing::numberIn(args, 1, protocol::kSeatCount);
      if (seat && view.seat(*seat).passButton) turn_.button_pass1Click(*seat);
    } else if (word == "ok") {
      if (view.error.visible) turn_.Image3Click();
    } else if (word == "tick") {
      if (view.warning.running) board_.warningTick();
    } else {
      try {
        play::routeNotice(board_, turn_, wire::splitCommand(line));
      } catch (const wire::ConversionError&) {
        // The window shows it in a box; the notice ends there.
      }
    }
    check();
  }

 private:
  // A roll or a pass from the own seat while it is to move; a move also while the host has
  // said that the own seat may move.
  void checkRequest(std::string_view message) const {
    const play::GameState& state = board_.state();
    const bool ownTurn = state.ownSeat() != 0 && state.seatToMove == state.ownSeat();
    const wire::Split split = wire::splitCommand(message);
    protocol::NoticeFields fields(split.rest);
    try {
      require(fields.number() == state.ownSlot);
      if (split.command == "CMD_moveit") {
        require(state.ownSeat() != 0 && (ownTurn || state.mayMove));
        fields.option();
        fields.pawn();
      } else {
        require(ownTurn);
        require(split.command == "CMD_playerroll" || split.command == "CMD_playerpass");
      }
    } catch (const wire::ConversionError&) {
      require(false);
    } catch (const protocol::OutOfRange&) {
      require(false);
    }
  }

  void check() const {
    const play::GameState& state = board_.state();
    require(state.seatToMove >= 0 && state.seatToMove <= protocol::kSeatCount);
    for (int die : state.dice) require(die >= 0 && die <= protocol::kHighestDie);
    for (int widget : {play::kDoublesExtra1, play::kDoublesExtra2}) {
      require(state.bonus(widget) >= 0 && state.bonus(widget) <= protocol::kHighestDie);
    }
    for (int seat = 1; seat <= protocol::kSeatCount; ++seat) {
      for (int pawn = 1; pawn <= protocol::kPawnCount; ++pawn) {
        require(protocol::isPositionOf(seat, state.position(seat, pawn)));
      }
    }
    // A shown marker stands for a pawn of a seat, somewhere on the board.
    for (const play::BoardView::Marker& marker : board_.view().markers) {
      if (!marker.visible) continue;
      require(protocol::isSeat(marker.seat) && protocol::isPawn(marker.pawn));
      require(!marker.rect.isEmpty());
    }
  }

  GameBoard board_;
  TurnInteraction turn_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Harness harness;
  fuzzing::forEachLine(data, size, [&](std::string_view line) { harness.run(line); });
  return 0;
}
