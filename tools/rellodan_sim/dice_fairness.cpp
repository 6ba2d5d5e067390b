#include "dice_fairness.h"

#include <cmath>
#include <numbers>

double chiSquarePValue1(double statistic) { return std::erfc(std::sqrt(statistic / 2.0)); }

double chiSquarePValue5(double statistic) {
  // The upper tail for an odd number of degrees of freedom in closed form:
  // erfc(sqrt(x/2)) + sqrt(2/pi) e^(-x/2) (x^(1/2) + x^(3/2) / 3).
  const double x = statistic;
  const double root = std::sqrt(x);
  return chiSquarePValue1(x) +
         std::sqrt(2.0 / std::numbers::pi) * std::exp(-x / 2.0) * (root + x * root / 3.0);
}

ChiSquare facesTest(const std::array<long, 7>& faces) {
  double total = 0.0;
  for (int face = 1; face <= 6; ++face) total += static_cast<double>(faces[face]);
  if (total == 0.0) return {};
  const double expected = total / 6.0;
  double statistic = 0.0;
  for (int face = 1; face <= 6; ++face) {
    const double d = static_cast<double>(faces[face]) - expected;
    statistic += d * d / expected;
  }
  return {statistic, chiSquarePValue5(statistic)};
}

ChiSquare doublesTest(long doubles, long rolls) {
  if (rolls == 0) return {};
  const double expected = static_cast<double>(rolls) / 6.0;
  const double d = static_cast<double>(doubles) - expected;
  // The other five rolls in six miss by the same count the other way.
  const double statistic = d * d / expected + d * d / (static_cast<double>(rolls) - expected);
  return {statistic, chiSquarePValue1(statistic)};
}
