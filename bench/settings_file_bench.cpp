// The settings section in a large shared file, in memory: a read pass (one parse, every key looked
// up) and a save pass (one parse, every key written, the file put together again). The bulk of
// the file lies in the lobby's sections around ours, or in ours as keys this copy does not know.
// "MB/s" counts the file's bytes (10^6) per second.

#include "app/ini_document.h"
#include "app/settings_file.h"

#include <benchmark/benchmark.h>

namespace {

enum Bulk : int { kAroundOurs = 0, kInOurs = 1 };

QByteArray sharedFile(qsizetype megabytes, Bulk bulk) {
  QByteArray lines;
  for (int i = 0; lines.size() < megabytes * 1'000'000 / 2; ++i) {
    lines += "Entry" + QByteArray::number(i) + "=a value some program keeps here\r\n";
  }
  const QByteArray own = "[rellodan]\r\nTop=40\r\nLeft=40\r\nTextcolor=clRed\r\nPhrase1=Hi\r\n";
  if (bulk == kInOurs) return "[lobby]\r\nName=Ann\r\n" + own + lines + lines;
  return "[lobby]\r\n" + lines + own + "[history]\r\n" + lines;
}

void readPass(benchmark::State& state) {
  const QByteArray file = sharedFile(state.range(0), static_cast<Bulk>(state.range(1)));
  for (auto _ : state) {
    const Settings settings = readSettings(IniDocument(file), QStringLiteral("rellodan"));
    benchmark::DoNotOptimize(settings.geometry);
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}

void savePass(benchmark::State& state) {
  const QByteArray file = sharedFile(state.range(0), static_cast<Bulk>(state.range(1)));
  Settings settings;
  settings.playSounds = false;
  for (auto _ : state) {
    IniDocument document(file);
    writeSettings(document, QStringLiteral("rellodan"), settings);
    benchmark::DoNotOptimize(document.bytes());
  }
  state.SetBytesProcessed(state.iterations() * file.size());
}

void sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"MB", "bulk_in_ours"})->Unit(benchmark::kMillisecond);
  for (int megabytes : {1, 64}) {
    for (int bulk : {kAroundOurs, kInOurs}) b->Args({megabytes, bulk});
  }
}

}  // namespace

BENCHMARK(readPass)->Apply(sizes);
BENCHMARK(savePass)->Apply(sizes);

BENCHMARK_MAIN();
