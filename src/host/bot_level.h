#pragma once
// How well the host's bots play. Normal is the bot every copy has always had and the default;
// Strong looks ahead and picks the best sequence of the roll's moves.

namespace host {

enum class BotLevel { Normal = 0, Strong = 1 };

}  // namespace host
