#pragma once
// The words both ends of a connection agree on: where the host listens, the version, how seats,
// pawns and positions are numbered, the codes of phases, refusals and winners, and how each kind
// of flag field is written and read. The composite notices built from them are in
// protocol_notices.h.

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace protocol {

// The game host's TCP port.
inline constexpr std::uint16_t kGamePort = 7772;
// The program's version: sent at login, compared exactly by the host, shown in the About window.
inline constexpr std::string_view kVersionText = "1.0.10";

// What either end holds for one connection before closing it: a message that has grown past
// kInputBound bytes without its terminator is not one of ours, and more than kOutputBound bytes
// waiting unsent mean the peer has stopped reading.
inline constexpr std::int64_t kInputBound = 64 * 1024;
inline constexpr std::int64_t kOutputBound = 1024 * 1024;

inline constexpr int kSeatCount = 4;     // seats 1-4; slots 1-4 are the seats
inline constexpr int kPawnCount = 4;     // pawns 1-4 of each seat
inline constexpr int kOptionCount = 12;  // move options 1-12
inline constexpr int kHighestDie = 6;

constexpr bool isSeat(int seat) { return seat >= 1 && seat <= kSeatCount; }
constexpr bool isPawn(int pawn) { return pawn >= 1 && pawn <= kPawnCount; }

// Positions: the start area, the track ring, the four home columns, the four goals.
inline constexpr int kStartArea = 0;
inline constexpr int kLastTrackSquare = 68;
inline constexpr int kLastColumnSquare = 96;
inline constexpr int kHighestSquare = 100;
constexpr int goalSquare(int seat) { return std::array{0, 97, 99, 98, 100}[seat]; }
// Each seat's home column: seven squares from its first one, then the seat's goal.
inline constexpr int kColumnLength = 7;
constexpr int firstColumnSquare(int seat) { return std::array{0, 69, 83, 76, 90}[seat]; }

// A position a pawn of the seat may be reported on: its start area, a track square, a square of
// its own column or its own goal; never another seat's column or goal.
constexpr bool isPositionOf(int seat, int position) {
  const int column = firstColumnSquare(seat);
  return (position >= kStartArea && position <= kLastTrackSquare) ||
         (position >= column && position < column + kColumnLength) || position == goalSquare(seat);
}

// 1: the seat to move must roll, 2: it has rolled and moves, 0: nobody may act.
enum class TurnPhase { Between = 0, Roll = 1, Move = 2 };

// "CMD_aerror": why the host refused the own seat's roll or move.
enum class Refusal {
  AlreadyRolled = 1,  // a roll while the seat is not asked to roll
  NotRolled = 2,      // a move before the roll
  DieUsed = 3,        // options 1-3: a die they need is spent
  NoBonus = 4,        // options 4-12: the value they need is not held
  NotValid = 5,       // not a legal move, or no such option or pawn
};

// "CMD_justwatch" and "CMD_justwatching": who plays the seat from now on.
enum class WatchMode { BotPlays = 1, UserPlays = 2 };

// The winner field: the winning seat, or in a Team Game one of these.
inline constexpr int kTeamAWins = 5;  // seats 1 and 2
inline constexpr int kTeamBWins = 6;  // seats 3 and 4

// The number an enumerator travels as.
template <typename Code>
requires std::is_enum_v<Code>
constexpr int code(Code value) { return static_cast<int>(value); }

// "1"/"0" fields (the house rules, may pass, Team Game): on only when exactly "1".
constexpr std::string_view onOffField(bool on) { return on ? "1" : "0"; }
constexpr bool isOn(std::string_view field) { return field == "1"; }

// The in-play fields of seats 3 and 4, "t"/"f": a seat is out only when its field is exactly "f".
constexpr std::string_view inPlayField(bool inPlay) { return inPlay ? "t" : "f"; }
constexpr bool isInPlay(std::string_view field) { return field != "f"; }

// The more-moves field, "t"/"f": on when it begins with "t".
constexpr std::string_view moreMovesField(bool more) { return more ? "t" : "f"; }
constexpr bool hasMoreMoves(std::string_view field) { return field.starts_with('t'); }

// The mode of "CMD_justwatching" as the window reads it: only "1" means the user now watches.
constexpr bool isBotPlays(std::string_view mode) { return mode == "1"; }

}  // namespace protocol
