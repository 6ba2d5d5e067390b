// The scripted targets read their input as lines, so that seeds are readable and mutations keep
// producing whole messages. A line ends at a line feed, or at the message terminator as a
// message does on the wire.
#pragma once

#include "net/wire_codec.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace fuzzing {

template <typename Each>
void forEachLine(const std::uint8_t* data, std::size_t size, Each&& each) {
  static constexpr char kLineEnds[] = {'\n', wire::kTerminator};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of(std::string_view(kLineEnds, sizeof kLineEnds));
    each(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  }
}

// A whole line of decimal digits within [low, high]; none for anything else.
inline std::optional<int> numberIn(std::string_view text, int low, int high) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || text.front() == '-' || error != std::errc() ||
      end != text.data() + text.size() || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

}  // namespace fuzzing
