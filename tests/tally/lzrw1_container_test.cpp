/*
 * Tests the file form around the block coder: a four-byte header, then the data's size in four
 * bytes with the low byte first, then chunks that each hold one coded block and are each led by a
 * two-byte length. Small inputs are checked byte by byte, larger ones by round trip, and damaged
 * files by the exact Lzrw1Error text they raise.
 */
#include "tally/lzrw1_container.h"

#include "tally/lzrw1_block.h"
#include "tally/lzrw1_bytes.h"
#include "tally/lzrw1_error.h"

#include <gtest/gtest.h>

namespace {

using namespace lzrw1_test;

// The name is only handed to compress and decompress and shows up in the expected error texts; no
// file is made at this path.
const std::string kName = "/home/ann/rellodantally.tld";

// An empty input still holds one chunk: 4 header bytes, 4 size bytes, a length of 1 and the
// block's single byte make 11. Input of exactly 32768 bytes fills one block, so an empty chunk
// follows it, and reading refuses the file without that chunk.
TEST(Lzrw1Container, LaysOutHeaderSizeAndChunks) {
  const struct {
    const char* what;
    Bytes data;
    Bytes file;
  } cases[] = {
      {"an empty file is 11 bytes", {}, hex("57525A4C 00000000 0100 80")},
      {"100 equal bytes", repeated('x', 100), hex("57525A4C 64000000 0700 40 8000 00 00 54 78")},
      {"10 distinct bytes are stored", text("0123456789"),
       hex("57525A4C 0A000000 0B00 80 30 31 32 33 34 35 36 37 38 39")},
      {"a whole block is followed by an empty one", repeated('a', 32768),
       hex("57525A4C 00800000 2600 40 FF40") + times(hex("00 0F EF 61"), 8) +
           hex("61 00 14  0100 80")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lzrw1::compress(c.data, kName), c.file) << c.what;
    EXPECT_EQ(lzrw1::decompress(c.file, kName), c.data) << c.what;
  }
}

TEST(Lzrw1Container, RoundTripsAroundTheBlockSize) {
  for (const std::size_t size : {32767, 32768, 32769, 65535, 65536, 65537, 100000}) {
    for (const Bytes& data : {randomBytes(size, 3), wordyText(size, 3)}) {
      EXPECT_EQ(lzrw1::decompress(lzrw1::compress(data, kName), kName), data) << size;
    }
  }
}

TEST(Lzrw1Container, IgnoresBytesAfterTheLastChunk) {
  const Bytes file = lzrw1::compress(text("Kim"), kName);
  EXPECT_EQ(lzrw1::decompress(file + text("anything at all"), kName), text("Kim"));
}

TEST(Lzrw1Container, RefusesDamagedFilesWithTheirText) {
  const std::string reading = "Lzrw1 : Error reading from input file : " + kName;
  const std::string noHeader = kName + " : Lzrw1 decompression : this file has no valid header !";
  const std::string sizes =
      "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";
  const Bytes header = text("WRZL");
  const Bytes kim = lzrw1::compress(text("Kim"), kName);
  // Dropping the last 3 bytes of this file removes just its closing empty chunk: 2 length bytes
  // and 1 block byte.
  const Bytes fullBlock = lzrw1::compress(repeated('a', 32768), kName);
  // A chunk length of 32770 is one more than a stored full block takes, and it is refused as a
  // reading error even though the bytes are there. The two size cases reuse the coded "Kim" from
  // after its header and size, but declare 2 or 4 bytes instead of 3.
  const struct {
    const char* what;
    Bytes file;
    std::string error;
  } cases[] = {
      {"no bytes at all", {}, reading},
      {"a header cut short", text("WRZ"), reading},
      {"an unknown header", text("WRZM") + hex("03000000 0400 80 4B 69 6D"), noHeader},
      // The other mode's header: this program never writes it and reads none.
      {"the other mode's header", text("!HZL") + hex("03000000 0400 80 4B 69 6D"), noHeader},
      {"the size cut short", header + hex("030000"), reading},
      {"no chunk", header + hex("03000000"), reading},
      {"a chunk length cut short", header + hex("03000000 04"), reading},
      {"a chunk longer than the file", header + hex("03000000 0500 80 4B 69 6D"), reading},
      {"a chunk longer than any block", header + hex("01800000 0280 80") + repeated('a', 32769),
       reading},
      {"the chunk after a whole block missing", Bytes(fullBlock.begin(), fullBlock.end() - 3),
       reading},
      {"a copy from before the block", header + hex("06000000 0500 40 8000 00 13"), sizes},
      {"an item cut off", header + hex("03000000 0400 40 8000 00"), sizes},
      {"a block of more than 32768 bytes",
       header + hex("FFFF0000 2700 40 FF80") + times(hex("00 0F EF 61"), 9), sizes},
      {"more bytes than the size says",
       header + hex("02000000") + Bytes(kim.begin() + 8, kim.end()), sizes},
      {"fewer bytes than the size says",
       header + hex("04000000") + Bytes(kim.begin() + 8, kim.end()), sizes},
  };
  for (const auto& c : cases) {
    try {
      lzrw1::decompress(c.file, kName);
      // Any exception other than Lzrw1Error escapes the try and fails the test as well.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const Lzrw1Error& error) {
      EXPECT_EQ(error.what(), c.error) << c.what;
    }
  }
}

}  // namespace
