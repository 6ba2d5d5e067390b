// Any bytes as a tally file: the decoder either gives back exactly as many bytes as the header
// states or refuses the file with its error, never reading or writing out of bounds.

#include "tally/lzrw1_container.h"
#include "tally/lzrw1_error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto decoded = lzrw1::decompress({data, size}, "fuzzed");
    const std::size_t stated = data[4] | data[5] << 8 | data[6] << 16 | std::size_t{data[7]} << 24;
    if (decoded.size() != stated) __builtin_trap();
  } catch (const Lzrw1Error&) {
  }
  return 0;
}
