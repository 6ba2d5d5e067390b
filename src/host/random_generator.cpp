/*
 * draw advances the 32-bit state first, wrapping modulo 2^32, then scales it to 0..n-1 by taking
 * the high 32 bits of state times n; for example, state 2^31 with n = 6 gives 3.
 */
#include "host/random_generator.h"

#include <chrono>

namespace host {

int RandomGenerator::draw(int n) {
  seed_ = seed_ * 134775813u + 1u;
  return static_cast<int>((std::uint64_t{seed_} * static_cast<std::uint32_t>(n)) >> 32);
}

std::uint32_t RandomGenerator::timeOfDaySeed() {
  using namespace std::chrono;
  constexpr std::int64_t kMsPerDay = 24LL * 60 * 60 * 1000;
  const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return static_cast<std::uint32_t>(sinceEpoch.count() % kMsPerDay);
}

}  // namespace host
