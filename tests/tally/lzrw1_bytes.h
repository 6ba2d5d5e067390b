#pragma once
// Byte strings for the codec's tests, written the way they read in a hex dump.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace lzrw1_test {

using Bytes = std::vector<std::uint8_t>;

// "40 10 00 61": one byte per pair of hex digits, blanks between them ignored.
inline Bytes hex(std::string_view digits) {
  Bytes bytes;
  std::string pair;
  for (const char digit : digits) {
    if (digit == ' ') continue;
    pair += digit;
    if (pair.size() == 2) {
      bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
      pair.clear();
    }
  }
  return bytes;
}

inline Bytes text(std::string_view characters) {
  return Bytes(characters.begin(), characters.end());
}

inline Bytes operator+(Bytes left, const Bytes& right) {
  left.insert(left.end(), right.begin(), right.end());
  return left;
}

inline Bytes repeated(std::uint8_t value, std::size_t count) { return Bytes(count, value); }

inline Bytes times(const Bytes& bytes, std::size_t count) {
  Bytes result;
  for (std::size_t i = 0; i < count; ++i) result = result + bytes;
  return result;
}

inline Bytes randomBytes(std::size_t count, unsigned seed) {
  std::mt19937 generator(seed);
  Bytes bytes(count);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(generator());
  return bytes;
}

// Words from a small vocabulary in a random order: text that codes well but not trivially.
inline Bytes wordyText(std::size_t count, unsigned seed) {
  static const char* const words[] = {"Ann ",   "Bob ",     "rolled ", "a ",     "six ",  "and ",
                                      "moved ", "home\r\n", "tally ",  "won ",   "0\r\n", "17\r\n",
                                      "the ",   "pawn ",    "Kim\r\n", "games ", "3 ",    "lost "};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(words) - 1);
  std::string result;
  while (result.size() < count) result += words[pick(generator)];
  result.resize(count);
  return text(result);
}

}  // namespace lzrw1_test
