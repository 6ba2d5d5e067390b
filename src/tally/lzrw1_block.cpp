#include "tally/lzrw1_block.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>

namespace lzrw1 {

namespace {

constexpr std::uint8_t kStoredFlag = 0x80;
constexpr std::uint8_t kCodedFlag = 0x40;
constexpr int kItemsPerControlWord = 16;
constexpr std::size_t kHashEntries = 4096;
// An empty hash entry. Its distance from any position of a block wraps round to a huge number,
// so the distance test alone rejects it.
constexpr std::uint16_t kNoEntry = 0xFFFF;
constexpr std::size_t kMaxDistance = 4095;
constexpr std::size_t kMinCopy = 3;
constexpr std::size_t kMaxCopy = 18;
constexpr std::size_t kMinRun = 16;
constexpr std::size_t kMaxRun = 4095;
// Literals are moved this many at a time (a control word has no more) when the input has them.
constexpr std::size_t kLiteralChunk = 16;

static_assert(kBlockSize + kLiteralChunk <= kWorkBufferSize);
// A decoded copy writes 16 bytes whatever its length, 24 when it is longer than 16 and kMaxCopy
// when it repeats one byte: all inside the work buffer.
static_assert(kBlockSize - kMinCopy + 16 <= kWorkBufferSize);
static_assert(kBlockSize - 17 + 24 <= kWorkBufferSize);
static_assert(kBlockSize - kMinCopy + kMaxCopy <= kWorkBufferSize);

std::uint64_t load64(const std::uint8_t* at) {
  std::uint64_t value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// How many of the first bytes of two words are equal, given the words' difference (not 0).
std::size_t equalBytes(std::uint64_t difference) {
  const int bits = std::endian::native == std::endian::little ? std::countr_zero(difference)
                                                              : std::countl_zero(difference);
  return static_cast<std::size_t>(bits) / 8;
}

// How many bytes from `a` equal those from `b`, at most `limit`; the two may overlap.
std::size_t commonLength(const std::uint8_t* a, const std::uint8_t* b, std::size_t limit) {
  std::size_t length = 0;
  for (; length + 8 <= limit; length += 8) {
    const std::uint64_t difference = load64(a + length) ^ load64(b + length);
    if (difference != 0) return length + equalBytes(difference);
  }
  while (length < limit && a[length] == b[length]) ++length;
  return length;
}

std::size_t hashOf(std::uint32_t b0, std::uint32_t b1, std::uint32_t b2) {
  const std::uint32_t key = (((b0 << 4) ^ b1) << 4) ^ b2;
  return ((key * 40543u) >> 4) & (kHashEntries - 1);
}

// The bytes past the block's end count as 0: they only decide which candidate the two last
// positions find, and a candidate there can never reach the three bytes of a copy.
std::size_t hashNearEnd(const std::uint8_t* here, std::size_t left) {
  return hashOf(here[0], left > 1 ? here[1] : 0, left > 2 ? here[2] : 0);
}

// How many of the kMaxCopy bytes from `position` equal those from `entry`, or 0 when the entry
// is not `near`. Decided without a jump: on data that does not repeat, whether the entry is near
// is a coin toss, and a mispredicted jump costs more than the comparison.
std::size_t copyLength(const std::uint8_t* block, std::size_t position, std::size_t entry,
                       bool near) {
  const std::size_t nearMask = 0 - static_cast<std::size_t>(near);
  const std::uint8_t* const here = block + position;
  const std::uint8_t* const from = block + ((entry & nearMask) | (position & ~nearMask));
  const std::uint64_t first = (load64(here) ^ load64(from)) | (~nearMask & 1);
  if (first != 0) return equalBytes(first);
  const std::uint64_t second = load64(here + 8) ^ load64(from + 8);
  if (second != 0) return 8 + equalBytes(second);
  return 16 + commonLength(here + 16, from + 16, kMaxCopy - 16);
}

// Whether the kMinRun bytes from `at` are all the same; most positions fail the first test.
bool startsRun(const std::uint8_t* at) {
  static_assert(kMinRun == 16);
  return load64(at) == load64(at + 1) && load64(at + 7) == load64(at + 8);
}

void store16(std::uint8_t* at, unsigned value) {
  at[0] = static_cast<std::uint8_t>(value >> 8);
  at[1] = static_cast<std::uint8_t>(value);
}

}  // namespace

std::size_t compressBlock(std::span<const std::uint8_t> block, std::span<std::uint8_t> out) {
  assert(block.size() <= kBlockSize && out.size() >= kWorkBufferSize);
  const std::uint8_t* const in = block.data();
  const std::size_t size = block.size();
  std::uint8_t* const coded = out.data();

  std::array<std::uint16_t, kHashEntries> table;
  table.fill(kNoEntry);
  coded[0] = kCodedFlag;
  std::size_t controlAt = 1;
  std::size_t next = 3;
  std::size_t position = 0;
  // An item adds at most 6 bytes with its control word, which kWorkBufferSize leaves room for.
  for (bool first = true; position < size && next <= size; first = false) {
    if (!first) {
      controlAt = next;
      next += 2;
    }
    unsigned control = 0;
    int items = 0;
    for (; items < kItemsPerControlWord && position < size && next <= size; ++items) {
      const std::uint8_t* const here = in + position;
      const std::size_t left = size - position;
      if (left >= kMinRun && startsRun(here)) {
        const std::size_t run =
            kMinRun + commonLength(here + kMinRun, here, std::min(kMaxRun, left) - kMinRun);
        const std::size_t code = run - kMinRun;
        coded[next] = 0;
        coded[next + 1] = static_cast<std::uint8_t>(code >> 8);
        coded[next + 2] = static_cast<std::uint8_t>(code);
        coded[next + 3] = *here;
        next += 4;
        position += run;
        control = (control << 1) | 1;
        continue;
      }
      // Away from the block's end, every word read below stays inside the block.
      const bool roomy = left >= kMaxCopy;
      const std::size_t hash = roomy ? hashOf(here[0], here[1], here[2]) : hashNearEnd(here, left);
      const std::size_t entry = table[hash];
      table[hash] = static_cast<std::uint16_t>(position);
      const std::size_t distance = position - entry;
      const bool near = distance <= kMaxDistance;
      const std::size_t length = roomy  ? copyLength(in, position, entry, near)
                                 : near ? commonLength(here, in + entry, left)
                                        : 0;
      if (length >= kMinCopy) {
        store16(coded + next, static_cast<unsigned>((distance << 4) | (length - kMinCopy)));
        next += 2;
        position += length;
        control = (control << 1) | 1;
      } else {
        coded[next++] = *here;
        ++position;
        control <<= 1;
      }
    }
    store16(coded + controlAt, control << (kItemsPerControlWord - items));
  }

  if (next > size) {
    coded[0] = kStoredFlag;
    if (size > 0) std::memcpy(coded + 1, in, size);
    return size + 1;
  }
  return next;
}

std::optional<std::size_t> decompressBlock(std::span<const std::uint8_t> coded,
                                           std::span<std::uint8_t> out) {
  assert(out.size() >= kWorkBufferSize);
  const std::uint8_t* const in = coded.data();
  const std::size_t size = coded.size();
  std::uint8_t* const block = out.data();
  if (size > kMaxCodedSize) return std::nullopt;
  if (size <= 1) return 0;
  if (in[0] == kStoredFlag) {
    std::memcpy(block, in + 1, size - 1);
    return size - 1;
  }

  // The control word sits in the top 16 bits, so that its unused bits count as literals below.
  std::uint32_t control = 0;
  int bitsLeft = 0;
  std::size_t read = 1;
  std::size_t written = 0;
  while (read < size) {
    if (bitsLeft == 0) {
      if (size - read < 2) return std::nullopt;
      control = static_cast<std::uint32_t>(in[read] << 8 | in[read + 1]) << 16;
      read += 2;
      bitsLeft = kItemsPerControlWord;
      continue;
    }
    if ((control & 0x80000000u) == 0) {
      // A stretch of literals, copied together.
      const std::size_t literals = std::min(
          static_cast<std::size_t>(std::min(std::countl_zero(control), bitsLeft)), size - read);
      if (written + literals > kBlockSize) return std::nullopt;
      if (read + kLiteralChunk <= size) {
        std::memcpy(block + written, in + read, kLiteralChunk);
      } else {
        std::memcpy(block + written, in + read, literals);
      }
      read += literals;
      written += literals;
      control <<= literals;
      bitsLeft -= static_cast<int>(literals);
      continue;
    }
    control <<= 1;
    --bitsLeft;
    if (size - read < 2) return std::nullopt;
    const std::size_t high = in[read];
    const std::size_t low = in[read + 1];
    const std::size_t distance = (high << 4) | (low >> 4);
    if (distance == 0) {
      if (size - read < 4) return std::nullopt;
      const std::size_t length = ((low & 0x0F) << 8 | in[read + 2]) + kMinRun;
      if (written + length > kBlockSize) return std::nullopt;
      std::memset(block + written, in[read + 3], length);
      read += 4;
      written += length;
      continue;
    }
    const std::size_t length = (low & 0x0F) + kMinCopy;
    if (distance > written || written + length > kBlockSize) return std::nullopt;
    std::uint8_t* const to = block + written;
    const std::uint8_t* const from = to - distance;
    // By words where no word overlaps the bytes it makes; what lands past the copy's end lies in
    // the slack or is overwritten next.
    if (distance >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + 8, from + 8, 8);
      if (length > 16) std::memcpy(to + 16, from + 16, 8);
    } else if (distance == 1) {
      std::memset(to, *from, kMaxCopy);
    } else {
      // A short pattern repeated, one byte after the other.
      for (std::size_t i = 0; i < length; ++i) to[i] = from[i];
    }
    read += 2;
    written += length;
  }
  return written;
}

}  // namespace lzrw1
