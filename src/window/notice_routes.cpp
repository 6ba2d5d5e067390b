/*
 * Routes a host notice to its handler by looking its command word up in a fixed table. Each route
 * holds a member-function pointer, either of GameBoard or of TurnInteraction, in a variant.
 * std::visit then calls that pointer on the matching object with the rest of the notice.
 */
#include "window/notice_routes.h"

#include "window/game_board.h"
#include "window/turn_interaction.h"

#include <array>
#include <variant>

namespace play {

namespace {

// Merges the two lambdas into one visitor, so std::visit calls the one that takes the alternative
// the variant holds.
template <typename... Calls>
struct Overloaded : Calls... {
  using Calls::operator()...;
};
template <typename... Calls>
Overloaded(Calls...) -> Overloaded<Calls...>;

}  // namespace

bool routeNotice(GameBoard& board, TurnInteraction& turn, const wire::Split& notice) {
  using Notice = void (GameBoard::*)(std::string_view);
  using Refusal = void (TurnInteraction::*)(std::string_view);
  struct Route {
    std::string_view command;
    std::variant<Notice, Refusal> handler;
  };
  // Built once, on the first call; a new command needs its entry here and the array's count raised
  // to match.
  static const std::array<Route, 16> kRoutes = {{
      {"CMD_startgame", &GameBoard::startthegame},
      {"CMD_nextplayer", &GameBoard::getnextplayer},
      {"CMD_winner", &GameBoard::winner},
      {"CMD_aerror", &TurnInteraction::aerror},
      {"CMD_hisdice", &GameBoard::hisdice},
      {"CMD_movehim", &GameBoard::movehim},
      {"CMD_sendback", &GameBoard::sendback},
      {"CMD_rollagain", &GameBoard::rollagain},
      {"CMD_nomoves", &GameBoard::nomoves},
      {"CMD_locations", &GameBoard::locations},
      {"CMD_passing", &GameBoard::passing},
      {"CMD_gotpenalty", &GameBoard::gotpenalty},
      {"CMD_gotpenalty1", &GameBoard::gotpenalty1},
      {"CMD_removepegs", &GameBoard::removepegs},
      {"CMD_morestats", &GameBoard::morestats},
      {"CMD_warning", &GameBoard::warning},
  }};
  // A linear scan in which string_view compares the command by content; the first matching route
  // handles the notice. A wire::ConversionError thrown inside the handler leaves this function
  // uncaught.
  for (const Route& route : kRoutes) {
    if (route.command != notice.command) continue;
    std::visit(Overloaded{[&](Notice handler) { (board.*handler)(notice.rest); },
                          [&](Refusal handler) { (turn.*handler)(notice.rest); }},
               route.handler);
    return true;
  }
  // The command word is in none of the routes, so neither side was called.
  return false;
}

}  // namespace play
