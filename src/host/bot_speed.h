#pragma once
// How long a bot waits before each roll or move, in ms: the hosting user's Bot Speed choices.

namespace host {

inline constexpr int kSlowBotDelayMs = 1500;
inline constexpr int kNormalBotDelayMs = 1000;
inline constexpr int kFastBotDelayMs = 500;
// Intended to be none of the three: the delay until the hosting user's settings are loaded.
inline constexpr int kDefaultBotDelayMs = 750;

}  // namespace host
