#pragma once
// How long a seated user may leave their turn untouched before the bot plays the rest of it.

#include <array>

namespace host {

inline constexpr int kIdleTurnOff = 0;
inline constexpr int kMaxIdleTurnSeconds = 3600;
// The hosting window's Idle Players choices, in seconds.
inline constexpr std::array<int, 3> kIdleTurnChoices{30, 60, 120};

}  // namespace host
