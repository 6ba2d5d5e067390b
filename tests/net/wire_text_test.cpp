#include "net/wire_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WireText, RoundTripsWindows1252) {
  const QString text = QStringLiteral("Zoë pays 5€ – “fine” ÿ");
  const std::string bytes = wire::toWire(text);
  EXPECT_EQ(bytes, std::string("Zo\xEB pays 5\x80 \x96 \x93" "fine\x94 \xFF"));
  EXPECT_EQ(wire::fromWire(bytes), text);
}

TEST(WireText, UnrepresentableCharactersBecomeQuestionMarks) {
  EXPECT_EQ(wire::toWire(QStringLiteral("日本")), "??");
  EXPECT_EQ(wire::toWire(QString::fromUtf8("a\xF0\x9F\x8E\xB2z")), "a?z");  // one emoji, one "?"
}

TEST(WireText, EveryByteDecodesAndEncodesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(wire::toWire(wire::fromWire(all)), all);
}

}  // namespace
