/*
 * Checks the text codec for the wire: toWire and fromWire convert between QString and Windows-1252
 * bytes, toWire writes one question mark for each character the code page cannot hold, and
 * safeText blanks whatever would encode to the 0xFF terminator, a carriage return or a line feed.
 */
#include "net/wire_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WireText, RoundTripsWindows1252) {
  const QString text = QStringLiteral("Zoë pays 5€ – “fine” ÿ");
  const std::string bytes = wire::toWire(text);
  EXPECT_EQ(bytes, std::string("Zo\xEB pays 5\x80 \x96 \x93"
                               "fine\x94 \xFF"));
  EXPECT_EQ(wire::fromWire(bytes), text);
}

TEST(WireText, UnrepresentableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(wire::toWire(QStringLiteral("日本")), "??");
  EXPECT_EQ(wire::toWire(QString::fromUtf8("a\xF0\x9F\x8E\xB2z")), "a?z");  // one emoji, one "?"
}

TEST(WireText, EveryByteDecodesAndEncodesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // All 256 byte values must survive decoding and encoding again, so fromWire gives every byte a
  // character that toWire maps back to that same byte.
  EXPECT_EQ(wire::toWire(wire::fromWire(all)), all);
}

// Only the character that becomes the terminator byte and the two line breaks are replaced.
TEST(WireText, SafeTextBlanksTheTerminatorAndLineBreaks) {
  const std::pair<QString, QString> cases[] = {
      {"plain + text|$00FF", "plain + text|$00FF"},
      {QStringLiteral("a\u00FFb"), "a b"},
      {"one\r\ntwo\nthree\r", "one  two three "},
      {QStringLiteral("\u00FE\u0178\t"), QStringLiteral("\u00FE\u0178\t")},
  };
  for (const auto& [text, safe] : cases) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(wire::safeText(text), safe);
    EXPECT_EQ(wire::toWire(wire::safeText(text)).find_first_of("\xFF\r\n"), std::string::npos);
  }
}

}  // namespace
