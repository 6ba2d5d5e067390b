// Any bytes read as a game record. A text that is no record must be refused with RecordError;
// one that is read must write back to a text that reads to the same record, and must play back
// through the rules core to a verdict, matched or not, without a fault.

#include "host/record/game_record.h"
#include "host/record/record_replay.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

void require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  record::GameRecord game;
  try {
    game = record::parseRecord(text);
  } catch (const record::RecordError&) {
    return 0;
  }
  const std::string written = record::formatRecord(game);
  require(record::formatRecord(record::parseRecord(written)) == written);
  const record::ReplayResult result = record::replay(game);
  require(!result.report.empty());
  return 0;
}
