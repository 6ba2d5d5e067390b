#pragma once
// The fast mode's file, whole in memory: "WRZL", the original size (unsigned 32-bit, little
// endian), then one chunk per 32768-byte block, in order: the coded length (unsigned 16-bit,
// little endian) and the coded block. The first block shorter than 32768 bytes is the last, so
// a size that is a multiple of 32768 ends with the chunk of an empty block. Plain C++.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lzrw1 {

// Throws Lzrw1Error when the data is too large for the size field; `inputName` is for its text.
std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data,
                                   const std::string& inputName);

// Throws Lzrw1Error with the text for what is wrong with `file`. Bytes after the last chunk are
// never looked at.
std::vector<std::uint8_t> decompress(std::span<const std::uint8_t> file,
                                     const std::string& inputName);

}  // namespace lzrw1
