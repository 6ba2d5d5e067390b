// The tally file's block coder beside LZ4 and zlib at level 1, both ways, on two inputs: the
// table text of a tally that follows 1,000 opponents, and 8 MiB of this project's own sources
// and built objects, one after the other. "MB/s" counts uncompressed bytes (10^6) per second;
// "size" is the compressed size, "ratio" that size over the input's.

#include "tally/lzrw1_container.h"

#include <benchmark/benchmark.h>
#include <lz4.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// 8 << 20 is 8,388,608 bytes, 8 MiB.
constexpr std::size_t kMixedSize = 8 << 20;

// Lines of CR LF, the sizes first, then the cells column by column, as the tally writes them.
Bytes tallyText(int opponents) {
  static const char* const syllables[] = {"an",  "bo", "kim", "ra", "lu", "te", "mi", "so",
                                          "dan", "el", "jo",  "ka", "vi", "no", "pe", "zu"};
  // The seed is fixed, so the same tally text is produced on every run.
  std::mt19937 generator(1000);
  // The result lies from 0 to limit inclusive, so below(1) is 0 or 1 and below(3) == 0 holds about
  // one time in four.
  auto below = [&](int limit) { return static_cast<int>(generator() % (limit + 1)); };
  std::vector<std::array<std::string, 9>> rows(opponents + 1);
  // Row 0 is a header row of nine cells, and each opponent takes one of the rows 1 to opponents.
  rows[0] = {"0", "2417", "1093", "0", "0", "0", "0", "0", "0"};
  for (int row = 1; row <= opponents; ++row) {
    std::string name;
    for (int i = 0; i < 2 + below(1); ++i) name += syllables[generator() % std::size(syllables)];
    // Every syllable starts with a lowercase letter, so shifting by 'A' - 'a' capitalises the
    // name.
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    if (below(3) == 0) name += std::to_string(below(99));
    // Each bound comes from the previous draw, so the third and fourth cells plus the fifth always
    // sum to games; with games 10, theirs 4 and mine 3, the fifth cell is 3.
    const int games = below(400), theirs = below(games), mine = below(games - theirs);
    const int session = below(5), sessionTheirs = below(session);
    rows[row] = {name,
                 std::to_string(games),
                 std::to_string(theirs),
                 std::to_string(mine),
                 std::to_string(games - theirs - mine),
                 std::to_string(session),
                 std::to_string(sessionTheirs),
                 "0",
                 std::to_string(session - sessionTheirs)};
  }
  // The text starts with the column count 9 and the row count, then lists the cells column by
  // column, each followed by CR LF.
  std::string text = "9\r\n" + std::to_string(opponents + 1) + "\r\n";
  for (int column = 0; column < 9; ++column) {
    for (const auto& row : rows) text += row[column] + "\r\n";
  }
  return Bytes(text.begin(), text.end());
}

// Sorting makes the order of the files independent of the order in which the directory is walked.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder,
                                              const std::vector<std::string>& extensions) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension().string();
    if (entry.is_regular_file() &&
        std::find(extensions.begin(), extensions.end(), extension) != extensions.end()) {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

void append(Bytes& bytes, const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  bytes.insert(bytes.end(), std::istreambuf_iterator<char>(stream), {});
}

// A source file, then an object file, and so on, round again until there are 8 MiB.
Bytes mixedFiles() {
  // The roots come from the RELLODAN_SOURCE_DIR and RELLODAN_BUILD_DIR macros, so the object files
  // only exist once the program has been built.
  const auto sources = filesUnder(RELLODAN_SOURCE_DIR "/src", {".cpp", ".h"});
  const auto objects = filesUnder(RELLODAN_BUILD_DIR "/src", {".o"});
  Bytes bytes;
  // An empty result makes both benchmark functions skip with an error instead of looping forever
  // on nothing.
  if (sources.empty() || objects.empty()) return bytes;
  // Source and object files alternate and wrap around by index; the last pair usually runs past 8
  // MiB, and the resize trims the data to exactly kMixedSize.
  for (std::size_t i = 0; bytes.size() < kMixedSize; ++i) {
    append(bytes, sources[i % sources.size()]);
    append(bytes, objects[i % objects.size()]);
  }
  bytes.resize(kMixedSize);
  return bytes;
}

// Both inputs are built once on first use and shared by every benchmark; any argument other than 0
// selects the mixed files.
const Bytes& input(std::int64_t which) {
  static const Bytes tally = tallyText(1000);
  static const Bytes mixed = mixedFiles();
  return which == 0 ? tally : mixed;
}

struct Codec {
  Bytes (*compress)(const Bytes&);
  // The original size is passed because LZ4 and zlib need the output buffer sized in advance; the
  // lzrw1 container ignores it.
  Bytes (*decompress)(const Bytes&, std::size_t size);
};

const Codec lzrw1Codec = {
    [](const Bytes& data) { return lzrw1::compress(data, "bench"); },
    [](const Bytes& file, std::size_t) { return lzrw1::decompress(file, "bench"); },
};

const Codec lz4Codec = {
    [](const Bytes& data) {
      const int size = static_cast<int>(data.size());
      // The buffer starts at LZ4's worst-case bound and is then shrunk to the bytes actually
      // written; a return of 0 on failure leaves the buffer empty.
      Bytes out(static_cast<std::size_t>(LZ4_compressBound(size)));
      out.resize(static_cast<std::size_t>(LZ4_compress_default(
          reinterpret_cast<const char*>(data.data()), reinterpret_cast<char*>(out.data()), size,
          static_cast<int>(out.size()))));
      return out;
    },
    [](const Bytes& file, std::size_t size) {
      Bytes out(size);
      const int made = LZ4_decompress_safe(reinterpret_cast<const char*>(file.data()),
                                           reinterpret_cast<char*>(out.data()),
                                           static_cast<int>(file.size()), static_cast<int>(size));
      // A negative return means the input was malformed, and it yields an empty result.
      out.resize(made < 0 ? 0 : static_cast<std::size_t>(made));
      return out;
    },
};

const Codec zlibCodec = {
    [](const Bytes& data) {
      uLongf size = compressBound(data.size());
      Bytes out(size);
      // compress2 at level 1 updates size to the compressed length; on failure, size is set to 0
      // and the result is empty.
      if (compress2(out.data(), &size, data.data(), data.size(), 1) != Z_OK) size = 0;
      out.resize(size);
      return out;
    },
    [](const Bytes& file, std::size_t expected) {
      uLongf size = expected;
      Bytes out(size);
      // uncompress writes at most expected bytes and sets size to the number it produced.
      if (uncompress(out.data(), &size, file.data(), file.size()) != Z_OK) size = 0;
      out.resize(size);
      return out;
    },
};

void report(benchmark::State& state, const Bytes& data, const Bytes& compressed) {
  // As a rate counter, the total megabytes are divided by the elapsed time, giving input bytes per
  // second; a ratio of 0.25 means the output is a quarter of the input.
  state.counters["MB/s"] = benchmark::Counter(static_cast<double>(state.iterations()) *
                                                  static_cast<double>(data.size()) / 1e6,
                                              benchmark::Counter::kIsRate);
  state.counters["size"] = static_cast<double>(compressed.size());
  state.counters["ratio"] =
      static_cast<double>(compressed.size()) / static_cast<double>(data.size());
}

void compressing(benchmark::State& state, const Codec& codec) {
  const Bytes& data = input(state.range(0));
  if (data.empty()) return state.SkipWithError("no files to mix: build the program first");
  Bytes compressed;
  for (auto _ : state) {
    compressed = codec.compress(data);
    benchmark::DoNotOptimize(compressed.data());
  }
  report(state, data, compressed);
}

void decompressing(benchmark::State& state, const Codec& codec) {
  const Bytes& data = input(state.range(0));
  if (data.empty()) return state.SkipWithError("no files to mix: build the program first");
  // The compressed data is made once outside the timed loop, and the round trip is checked once,
  // so a codec that gives different bytes back is reported as an error rather than timed.
  const Bytes compressed = codec.compress(data);
  if (codec.decompress(compressed, data.size()) != data) {
    return state.SkipWithError("the round trip does not give the input back");
  }
  // Only the decompression is timed here.
  for (auto _ : state) {
    Bytes back = codec.decompress(compressed, data.size());
    benchmark::DoNotOptimize(back.data());
  }
  report(state, data, compressed);
}

// Argument 0: the tally text; 1: the mixed files.
BENCHMARK_CAPTURE(compressing, lzrw1, lzrw1Codec)->Arg(0)->Arg(1);
// Each capture registers one benchmark per codec and input, named by the function, the capture
// name and the argument.
BENCHMARK_CAPTURE(compressing, lz4, lz4Codec)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(compressing, zlib1, zlibCodec)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(decompressing, lzrw1, lzrw1Codec)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(decompressing, lz4, lz4Codec)->Arg(0)->Arg(1);
BENCHMARK_CAPTURE(decompressing, zlib1, zlibCodec)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
