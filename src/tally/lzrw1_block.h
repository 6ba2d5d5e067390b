#pragma once
// One block of the fast coding (LZRW1/KH). A coded block starts with a flag byte: 0x80, the block
// follows as it is; 0x40, items follow, each group of up to 16 led by a 16-bit control word (high
// byte first, one bit per item from the top: 0 a literal byte, 1 a copy or a run). A copy is 12
// bits of distance back (1 to 4095) and 4 bits of length - 3; a run has distance 0, 12 bits of
// length - 16 and the byte repeated. Plain C++: the fuzz targets and the benchmark use it bare.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace lzrw1 {

inline constexpr std::size_t kBlockSize = 32768;
// A stored full block behind its flag: the longest coded block there is.
inline constexpr std::size_t kMaxCodedSize = kBlockSize + 1;
// What a work buffer must hold: both directions write up to a few bytes past their result.
inline constexpr std::size_t kWorkBufferSize = kBlockSize + 16;

// Codes `block` (at most kBlockSize bytes) into `out` (at least kWorkBufferSize bytes) and
// returns the coded length, which is at most block.size() + 1. The result is byte for byte what
// every other writer of the format produces.
std::size_t compressBlock(std::span<const std::uint8_t> block, std::span<std::uint8_t> out);

// Decodes one coded block into `out` (at least kWorkBufferSize bytes) and returns the decoded
// length (at most kBlockSize), or nothing when the block is corrupt: an item cut off, a copy from
// before the block's start, more than kBlockSize bytes, or a coded length over kMaxCodedSize.
std::optional<std::size_t> decompressBlock(std::span<const std::uint8_t> coded,
                                           std::span<std::uint8_t> out);

}  // namespace lzrw1
