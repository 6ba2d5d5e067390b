#pragma once
// Whether the dice look fair: Pearson's chi-square test of the six faces (5 degrees of freedom)
// and of doubles against one roll in six (1 degree of freedom).

#include <array>

struct ChiSquare {
  double statistic = 0.0;
  double pValue = 1.0;
};

// The faces counted over many dice, by face 1-6 (index 0 unused).
ChiSquare facesTest(const std::array<long, 7>& faces);
// Doubles among the rolls of two dice.
ChiSquare doublesTest(long doubles, long rolls);

// The chance that chi-square with 1 or 5 degrees of freedom reaches the statistic.
double chiSquarePValue1(double statistic);
double chiSquarePValue5(double statistic);
