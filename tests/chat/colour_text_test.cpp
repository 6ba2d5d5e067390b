/*
 * Checks colourtext in both directions. Reading accepts colour names in any case, "$" hex, signed
 * decimal and system colour codes taken from the palette. Writing gives one of sixteen names or
 * "$00" followed by the blue, green and red bytes. toValue exposes the raw 32-bit value behind
 * each text.
 */
#include "chat/colour_text.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

struct ReadCase {
  const char* text;
  // An empty optional means the text must be rejected.
  std::optional<QColor> colour;
};

TEST(ColourText, ReadsNamesNumbersAndRejectsTheRest) {
  // Hex shorter than eight digits is allowed, and bytes are taken from the low end as red, green,
  // blue. For example, 65280 is 0xFF00, so it is pure green. Leading blanks, trailing letters, a
  // "0x" prefix, a bare sign, more than eight hex digits and anything past the signed 32-bit range
  // are all rejected.
  const ReadCase cases[] = {
      {"clBlack", QColor(0, 0, 0)},
      {"CLRED", QColor(255, 0, 0)},
      {"clmaroon", QColor(128, 0, 0)},
      {"clNavy", QColor(0, 0, 128)},
      {"clTeal", QColor(0, 128, 128)},
      {"clOlive", QColor(128, 128, 0)},
      {"clSilver", QColor(192, 192, 192)},
      {"clAqua", QColor(0, 255, 255)},
      {"$000000FF", QColor(255, 0, 0)},  // red sits in the low byte
      {"$00ff0000", QColor(0, 0, 255)},  // blue in the high byte
      {"$123456", QColor(0x56, 0x34, 0x12)},
      {"255", QColor(255, 0, 0)},
      {"+65280", QColor(0, 255, 0)},
      {"16777215", QColor(255, 255, 255)},
      {"clNone", QColor(255, 255, 255)},  // 0x1FFFFFFF: its colour bytes are white
      {"", std::nullopt},
      {"clBlack|", std::nullopt},
      {"b|clBlack", std::nullopt},
      {"clOrange", std::nullopt},
      {" 255", std::nullopt},
      {"12a", std::nullopt},
      {"$", std::nullopt},
      {"$12G", std::nullopt},
      {"$123456789", std::nullopt},
      {"0xFF", std::nullopt},
      {"-", std::nullopt},
      {"2147483648", std::nullopt},
  };
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(colourtext::toColour(QString::fromLatin1(c.text)), c.colour);
  }
}

TEST(ColourText, ReadsIntegerValuesExactly) {
  // Eight hex digits are read as a signed 32-bit value, so "$FFFFFFFF" is -1 and the system codes
  // come out negative.
  EXPECT_EQ(colourtext::toValue("clNone"), 0x1FFFFFFF);
  EXPECT_EQ(colourtext::toValue("clScrollBar"), static_cast<std::int32_t>(0xFF000000u));
  EXPECT_EQ(colourtext::toValue("CLINFOBK"), static_cast<std::int32_t>(0xFF000018u));
  EXPECT_EQ(colourtext::toValue("-2147483648"), INT32_MIN);
  EXPECT_EQ(colourtext::toValue("$FFFFFFFF"), -1);
}

TEST(ColourText, SystemColoursFollowThePalette) {
  const QPalette palette = QGuiApplication::palette();
  // System colour names follow the application's active palette, not fixed values.
  EXPECT_EQ(colourtext::toColour("clWindow"), palette.color(QPalette::Active, QPalette::Base));
  EXPECT_EQ(colourtext::toColour("clwindowtext"), palette.color(QPalette::Active, QPalette::Text));
  EXPECT_EQ(colourtext::toColour("clHighlight"),
            palette.color(QPalette::Active, QPalette::Highlight));
  // The same code written as a number reads the same way.
  EXPECT_EQ(colourtext::toColour("$FF000005"), colourtext::toColour("clWindow"));
  // 0xFF000005 as a signed 32-bit number is -16777216 + 5 = -16777211, the same code as clWindow.
  EXPECT_EQ(colourtext::toColour("-16777211"), colourtext::toColour("clWindow"));
  // A code past the last system colour is an ordinary value.
  EXPECT_EQ(colourtext::toColour("$FF000019"), QColor(0x19, 0, 0));
}

TEST(ColourText, WritesNamesForTheSixteenElseHex) {
  // A colour outside the sixteen is written as "$00" with blue, green, red in upper-case hex. For
  // example, (0xAB, 0xCD, 0xEF) becomes "$00EFCDAB".
  const std::pair<QColor, const char*> cases[] = {
      {QColor(0, 0, 0), "clBlack"},
      {QColor(255, 0, 0), "clRed"},
      {QColor(0, 0, 255), "clBlue"},
      {QColor(128, 0, 128), "clPurple"},
      {QColor(128, 128, 128), "clGray"},
      {QColor(255, 0, 255), "clFuchsia"},
      {QColor(0x56, 0x34, 0x12), "$00123456"},
      {QColor(1, 0, 0), "$00000001"},
      {QColor(0xAB, 0xCD, 0xEF), "$00EFCDAB"},
  };
  for (const auto& [colour, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(colourtext::toText(colour), QString::fromLatin1(text));
    // Reading the written text gives back the same colour, so each written form is also readable.
    EXPECT_EQ(colourtext::toColour(colourtext::toText(colour)), colour);
  }
}

}  // namespace
