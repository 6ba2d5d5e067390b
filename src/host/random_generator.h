#pragma once
// The host's dice: a 32-bit linear congruential generator. Seedable, so that tests and the
// simulator can replay a game exactly.

#include <cstdint>

namespace host {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = timeOfDaySeed()) : seed_(seed) {}

  // A number from 0 to n - 1 (n >= 1).
  int draw(int n);

  // A die: 1 to 6.
  int die() { return draw(6) + 1; }

  std::uint32_t seed() const { return seed_; }
  void setSeed(std::uint32_t seed) { seed_ = seed; }

  // Milliseconds since midnight, UTC.
  static std::uint32_t timeOfDaySeed();

 private:
  std::uint32_t seed_;
};

}  // namespace host
