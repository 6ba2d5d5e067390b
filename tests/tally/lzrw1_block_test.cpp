#include "tally/lzrw1_block.h"

#include "tally/lzrw1_bytes.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace lzrw1_test;

Bytes compressed(const Bytes& block) {
  Bytes out(lzrw1::kWorkBufferSize);
  out.resize(lzrw1::compressBlock(block, out));
  return out;
}

std::optional<Bytes> decompressed(const Bytes& coded) {
  Bytes out(lzrw1::kWorkBufferSize);
  const auto size = lzrw1::decompressBlock(coded, out);
  if (!size) return std::nullopt;
  out.resize(*size);
  return out;
}

// Each coding below was worked out on paper from the coder's steps (the hash values with a
// calculator), so a coder that is merely self-consistent does not pass.
struct Golden {
  const char* what;
  Bytes block;
  Bytes coded;
};

TEST(Lzrw1Block, CodesExactlyLikeTheAlgorithm) {
  const Bytes alphabet = text("abcdefghijklmnopqr");
  const std::vector<Golden> goldens = {
      {"empty block", {}, hex("80")},
      {"ten distinct bytes do not pay and are stored", text("0123456789"),
       hex("80 30 31 32 33 34 35 36 37 38 39")},
      {"100 equal bytes are one run", repeated('x', 100), hex("40 8000 00 00 54 78")},
      {"15 equal bytes are no run but a literal and an overlapping copy",
       repeated('a', 15) + text("b"), hex("40 4000 61 00 1B 62")},
      {"a longer run is cut at 4095", repeated('z', 5000), hex("40 C000 00 0F EF 7A 00 03 79 7A")},
      {"three literals and a copy", text("abcabcabc"), hex("40 1000 61 62 63 00 33")},
      {"a coding as long as the block is kept", text("abcabcab"), hex("40 1000 61 62 63 00 32")},
      {"a coding one longer than the block is not", text("abcabca"),
       hex("80 61 62 63 61 62 63 61")},
      {"a copy of 18 and a second control word", alphabet + alphabet + text("s"),
       hex("40 0000 6162636465666768696A6B6C6D6E6F70 2000 71 72 01 2F 73")},
      // "018" has the hash of "abc": it takes the table entry, so the second "abc" finds no
      // match and the copy starts one byte later.
      {"a hash collision loses a match", alphabet + text("018") + alphabet,
       hex("40 0000 6162636465666768696A6B6C6D6E6F70 0200 71 72 30 31 38 61 01 5E")},
      {"a copy reaches 4095 bytes back", text("XYZ") + repeated('a', 4092) + text("XYZ"),
       hex("40 1800 58 59 5A 00 0F EC 61 FF F0")},
      {"but not 4096", text("XYZ") + repeated('a', 4093) + text("XYZ"),
       hex("40 1000 58 59 5A 00 0F ED 61 58 59 5A")},
  };
  for (const Golden& golden : goldens) {
    EXPECT_EQ(compressed(golden.block), golden.coded) << golden.what;
    EXPECT_EQ(decompressed(golden.coded), golden.block) << golden.what;
  }
}

// Sizes around the window (4095), a control word's 16 items and the block (32768).
TEST(Lzrw1Block, RoundTripsAroundTheLimits) {
  for (const std::size_t size : {1, 2, 3, 16, 17, 18, 19, 4095, 4096, 4097, 32767, 32768}) {
    for (const Bytes& block : {randomBytes(size, 7), wordyText(size, 7), repeated(0, size)}) {
      const Bytes coded = compressed(block);
      EXPECT_LE(coded.size(), size + 1);
      EXPECT_EQ(decompressed(coded), block) << size;
    }
  }
  // Random bytes never pay; text and runs do once there is enough of them.
  EXPECT_EQ(compressed(randomBytes(4096, 1))[0], 0x80);
  EXPECT_LT(compressed(wordyText(4096, 1)).size(), 4096 / 2);
  EXPECT_LT(compressed(repeated(0, 32768)).size(), 40u);
}

// The decoder trusts nothing; the container turns a refusal into its error text.
TEST(Lzrw1Block, RefusesCorruptBlocks) {
  const Bytes sixteenLiterals = repeated('a', 16);
  const std::vector<std::pair<const char*, Bytes>> corrupt = {
      {"a copy before the block's start", hex("40 8000 00 13")},
      {"a copy one byte too far back", hex("40 4000 61 00 20")},
      {"a copy item cut off", hex("40 8000 00")},
      {"a run item cut off", hex("40 8000 00 00 54")},
      {"a control word cut off", hex("40 0000") + sixteenLiterals + hex("00")},
      {"more than 32768 bytes from runs", hex("40 FF80") + times(hex("00 0F EF 61"), 9)},
      {"more than 32768 bytes stored", hex("80") + repeated('a', 32769)},
  };
  for (const auto& [what, coded] : corrupt) EXPECT_EQ(decompressed(coded), std::nullopt) << what;

  // Full to the last byte is fine.
  EXPECT_EQ(decompressed(hex("40 FF00") + times(hex("00 0F EF 61"), 8) + repeated('a', 8)),
            repeated('a', 32768));
}

}  // namespace
