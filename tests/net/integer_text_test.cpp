/*
 * Checks integerFromText against one table, parsing each text under both hex-prefix settings.
 * Decimal must fit the signed 32-bit range exactly and allows a leading sign. A leading '$' takes
 * up to eight hex digits read as raw bits, and '0x' or '0X' counts as hex only under DollarOr0x.
 */
#include "net/integer_text.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using Int = std::optional<std::int32_t>;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One row gives the input and its expected result under Dollar and under DollarOr0x; an empty
// optional means the text must be rejected.
struct Case {
  const char* text;
  Int dollarOnly;
  Int dollarOr0x;
};

TEST(IntegerText, DecimalAndHexadecimalWithinThirtyTwoBits) {
  const Case cases[] = {
      {"42", 42, 42},
      {"+7", 7, 7},
      {"-17", -17, -17},
      {"007", 7, 7},
      {"2147483647", kMax, kMax},
      {"-2147483648", kMin, kMin},
      {"2147483648", {}, {}},
      {"-2147483649", {}, {}},
      {"99999999999999999999", {}, {}},
      {"", {}, {}},
      {"-", {}, {}},
      {" 1", {}, {}},
      {"12a", {}, {}},
      // Hexadecimal is the raw 32 bits, at most eight digits.
      {"$ff", 255, 255},
      {"$FFFFFFFF", -1, -1},
      {"$80000000", kMin, kMin},
      {"$123456789", {}, {}},
      {"$", {}, {}},
      {"$-1", {}, {}},
      {"$1g", {}, {}},
      // "0x" is hexadecimal only where the caller allows it.
      {"0x1F", {}, 31},
      {"0X1f", {}, 31},
      {"0x", {}, {}},
      {"-$5", {}, {}},
  };
  for (const Case& c : cases) {
    // Both expectations share the loop, so the trace names the text behind any failure.
    SCOPED_TRACE(c.text);
    const QString text = QString::fromLatin1(c.text);
    EXPECT_EQ(integerFromText(text, HexPrefixes::Dollar), c.dollarOnly);
    EXPECT_EQ(integerFromText(text, HexPrefixes::DollarOr0x), c.dollarOr0x);
  }
}

}  // namespace
