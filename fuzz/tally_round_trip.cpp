// Any bytes through the coder and back come out unchanged, and no block grows by more than its
// flag byte.

#include "tally/lzrw1_block.h"
#include "tally/lzrw1_container.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = lzrw1::compress({data, size}, "fuzzed");
  const std::size_t chunks = size / lzrw1::kBlockSize + 1;
  if (file.size() > 8 + size + chunks * 3) __builtin_trap();
  const auto back = lzrw1::decompress(file, "fuzzed");
  if (!std::equal(back.begin(), back.end(), data, data + size)) __builtin_trap();
  return 0;
}
