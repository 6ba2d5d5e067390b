/*
 * Checks the wire helpers that build, split, read and frame protocol messages. message joins a
 * command word and its fields with "+", ending in "+" unless Ending::Open is given, and frame
 * appends the \xFF terminator. splitCommand, FieldReader and toNumber take messages apart, with
 * toNumber accepting only plain signed decimal. Framer cuts a byte stream at each \xFF and keeps
 * any unfinished tail for the next feed.
 */
#include "net/wire_codec.h"

#include "net/protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(WireCodec, BuildsClosedAndOpenMessages) {
  // Numbers and strings can be mixed in one field list, and numbers appear as plain decimal.
  EXPECT_EQ(wire::message("CMD_hisdice", {2, 2, 4, 4, 4, 4, "1"}), "CMD_hisdice+2+2+4+4+4+4+1+");
  EXPECT_EQ(wire::message("CMD_logininfo", {3, protocol::kVersionText, "Ann"}, wire::Ending::Open),
            "CMD_logininfo+3+" + std::string(protocol::kVersionText) + "+Ann");
  EXPECT_EQ(wire::message("CMD_full", {}), "CMD_full+");
  EXPECT_EQ(wire::frame("CMD_full+"), std::string("CMD_full+\xFF"));
}

TEST(WireCodec, SplitsCommandWordAtFirstPlus) {
  const auto chat = wire::splitCommand("CMD_chat+2+a+b|clBlack");
  EXPECT_EQ(chat.command, "CMD_chat");
  EXPECT_EQ(chat.rest, "2+a+b|clBlack");
  // Without "+" there is no command word at all.
  EXPECT_EQ(wire::splitCommand("CMD_full").command, "");
  EXPECT_EQ(wire::splitCommand("").command, "");
}

TEST(WireCodec, ReaderCutsFieldsAndKeepsFreeTextWhole) {
  const std::string rest = "3+" + std::string(protocol::kVersionText) + "+Ann+Bob";
  wire::FieldReader reader(rest);
  // text reads one field up to the next "+", while freeText takes everything left, any "+"
  // included.
  EXPECT_EQ(reader.number(), 3);
  EXPECT_EQ(reader.text(), protocol::kVersionText);
  EXPECT_EQ(reader.freeText(), "Ann+Bob");
  EXPECT_TRUE(reader.atEnd());

  // A last field without a closing "+" is the rest of the message.
  wire::FieldReader open("2+1");
  EXPECT_EQ(open.number(), 2);
  EXPECT_EQ(open.number(), 1);
  EXPECT_TRUE(open.atEnd());
}

TEST(WireCodec, NumbersAreStrictDecimal) {
  struct Case {
    const char* field;
    bool valid;
    int value;
  };
  const std::vector<Case> cases = {
      {"0", true, 0},   {"68", true, 68}, {"-3", true, -3},  {"", false, 0},
      {" 5", false, 0}, {"5 ", false, 0}, {"$1F", false, 0}, {"0x1F", false, 0},
      {"+5", false, 0}, {"t", false, 0},  {"-", false, 0},   {"99999999999", false, 0},
  };
  for (const Case& c : cases) {
    if (c.valid) {
      EXPECT_EQ(wire::toNumber(c.field), c.value) << c.field;
    } else {
      EXPECT_THROW(wire::toNumber(c.field), wire::ConversionError) << c.field;
    }
  }
  wire::FieldReader reader("abc+1+");
  try {
    reader.number();
    FAIL() << "expected a conversion error";
  } catch (const wire::ConversionError& error) {
    // The error text quotes the offending field.
    EXPECT_STREQ(error.what(), "'abc' is not a valid integer value");
  }
}

TEST(WireCodec, FramerKeepsUnfinishedTailForNextFeed) {
  wire::Framer framer;
  std::vector<std::string> out;
  auto sink = [&](std::string_view m) { out.emplace_back(m); };
  framer.feed(std::string("CMD_a+1+\xFF"
                          "CMD_b+",
                          15),
              sink);
  EXPECT_EQ(out, (std::vector<std::string>{"CMD_a+1+"}));
  // The explicit length 15 is "CMD_a+1+" (8) plus \xFF plus "CMD_b+" (6), so those last 6 bytes
  // stay pending.
  EXPECT_EQ(framer.pendingSize(), 6u);
  framer.feed(std::string("2+\xFF\xFF", 4), sink);
  // "2+" completes "CMD_b+2+", and the second \xFF yields an empty message, leaving nothing
  // pending.
  EXPECT_EQ(out, (std::vector<std::string>{"CMD_a+1+", "CMD_b+2+", ""}));
  EXPECT_EQ(framer.pendingSize(), 0u);
}

}  // namespace
