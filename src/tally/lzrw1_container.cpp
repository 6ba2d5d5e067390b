/*
 * Wraps lzrw1 blocks in a file. The file holds "WRZL", then the decoded size in 4 little-endian
 * bytes, then chunks made of a 2-byte little-endian coded length and one coded block. compress()
 * cuts the data into kBlockSize blocks and ends with a shorter one, which may be empty.
 * decompress() reads chunks until a block decodes shorter than kBlockSize, then checks the total
 * against the stored size. In both, running out of memory becomes Lzrw1Error with kNoMemory.
 */
#include "tally/lzrw1_container.h"

#include "tally/lzrw1_block.h"
#include "tally/lzrw1_error.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace lzrw1 {

namespace {

constexpr std::uint8_t kHeader[4] = {'W', 'R', 'Z', 'L'};
constexpr std::size_t kSizeFieldEnd = 8;
constexpr std::size_t kChunkLengthSize = 2;
// No file decodes to more than this many times its size (a block of runs codes about 885 to 1):
// room for the whole result is made at once, but a crafted size cannot ask for more.
constexpr std::size_t kMaxExpansion = 1024;

void putLittleEndian(std::uint8_t* at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getLittleEndian(const std::uint8_t* at, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | at[i];
  return value;
}

}  // namespace

std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data,
                                   const std::string& inputName) {
  if (data.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw Lzrw1Error(text::noSize(inputName));
  }
  try {
    // The last block is always shorter than kBlockSize, which is why one chunk is added. For
    // example, 70000 bytes make blocks of 32768, 32768 and 4464, and 65536 bytes make two full
    // blocks and an empty third.
    const std::size_t chunks = data.size() / kBlockSize + 1;
    std::vector<std::uint8_t> file;
    file.reserve(kSizeFieldEnd + data.size() + chunks * (kChunkLengthSize + 1));
    file.resize(kSizeFieldEnd);
    std::memcpy(file.data(), kHeader, sizeof kHeader);
    putLittleEndian(file.data() + sizeof kHeader, static_cast<std::uint32_t>(data.size()), 4);
    std::size_t blockStart = 0;
    for (;;) {
      const std::size_t blockSize = std::min(kBlockSize, data.size() - blockStart);
      const std::size_t chunkAt = file.size();
      // Each block is coded straight into the file after its length field. The vector first grows
      // by a whole work buffer, as compressBlock requires, and then shrinks to the coded size.
      file.resize(chunkAt + kChunkLengthSize + kWorkBufferSize);
      const std::size_t codedSize = compressBlock(
          data.subspan(blockStart, blockSize), std::span(file).subspan(chunkAt + kChunkLengthSize));
      // The coded size is at most kBlockSize + 1 = 32769, so it fits the 2-byte field.
      putLittleEndian(file.data() + chunkAt, static_cast<std::uint32_t>(codedSize), 2);
      file.resize(chunkAt + kChunkLengthSize + codedSize);
      blockStart += blockSize;
      if (blockSize < kBlockSize) break;
    }
    return file;
  } catch (const std::bad_alloc&) {
    throw Lzrw1Error(text::kNoMemory);
  }
}

std::vector<std::uint8_t> decompress(std::span<const std::uint8_t> file,
                                     const std::string& inputName) {
  if (file.size() < sizeof kHeader) throw Lzrw1Error(text::readingDecompress(inputName));
  if (!std::equal(kHeader, kHeader + sizeof kHeader, file.begin())) {
    throw Lzrw1Error(text::noHeader(inputName));
  }
  if (file.size() < kSizeFieldEnd) throw Lzrw1Error(text::readingDecompress(inputName));
  const std::size_t expected = getLittleEndian(file.data() + sizeof kHeader, 4);

  try {
    std::vector<std::uint8_t> data;
    // The reservation is capped, so a 100-byte file that claims 4 GiB reserves at most 102400
    // bytes plus one work buffer.
    data.reserve(std::min(expected, file.size() * kMaxExpansion) + kWorkBufferSize);
    std::size_t read = kSizeFieldEnd;
    std::size_t blockSize = kBlockSize;
    // Starting at kBlockSize makes the first chunk mandatory. Any block that decodes shorter than
    // kBlockSize ends the loop, even an empty one.
    while (blockSize == kBlockSize) {
      if (file.size() - read < kChunkLengthSize) {
        throw Lzrw1Error(text::readingDecompress(inputName));
      }
      const std::size_t codedSize = getLittleEndian(file.data() + read, 2);
      read += kChunkLengthSize;
      // A chunk longer than the longest block could not have been written by a coder.
      if (codedSize > kMaxCodedSize || file.size() - read < codedSize) {
        throw Lzrw1Error(text::readingDecompress(inputName));
      }
      const std::size_t blockAt = data.size();
      data.resize(blockAt + kWorkBufferSize);
      const auto decoded =
          decompressBlock(file.subspan(read, codedSize), std::span(data).subspan(blockAt));
      // Past the promised size already: stop before a crafted file makes the output huge.
      if (!decoded || blockAt + *decoded > expected) throw Lzrw1Error(text::kSizesDiffer);
      blockSize = *decoded;
      // Trimming drops the work-buffer slack, so the next block lands right after this block's
      // bytes.
      data.resize(blockAt + blockSize);
      read += codedSize;
    }
    // Bytes after the chunk that ends the loop are never read; only the decoded total must match
    // the stored size.
    if (data.size() != expected) throw Lzrw1Error(text::kSizesDiffer);
    return data;
  } catch (const std::bad_alloc&) {
    throw Lzrw1Error(text::kNoMemory);
  }
}

}  // namespace lzrw1
