#include "sim_options.h"

#include <charconv>
#include <string_view>

#include "host/random_generator.h"

namespace {

template <typename Number>
bool parseNumber(std::string_view text, Number min, Number max, Number& out) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return false;
  }
  out = value;
  return true;
}

bool parseFlag(std::string_view text, bool& out) {
  int value = 0;
  if (!parseNumber(text, 0, 1, value)) return false;
  out = value == 1;
  return true;
}

}  // namespace

std::optional<SimOptions> parseSimOptions(int argc, char** argv) {
  SimOptions options;
  options.seed = host::RandomGenerator::timeOfDaySeed();
  // Four bots are the point of the simulator, so all four seats play unless told otherwise.
  options.rules.fullGame = true;
  bool haveGames = false;
  for (int i = 1; i < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (i + 1 >= argc) return std::nullopt;
    const std::string_view value = argv[i + 1];
    host::HouseRules& r = options.rules;
    bool ok = false;
    if (flag == "--games") {
      ok = haveGames = parseNumber(value, 1L, 100'000'000L, options.games);
    } else if (flag == "--seed") {
      ok = parseNumber(value, std::uint32_t{0}, UINT32_MAX, options.seed);
    } else if (flag == "--penalty") {
      ok = parseFlag(value, r.doublesPenalty);
    } else if (flag == "--passing") {
      ok = parseFlag(value, r.passing);
    } else if (flag == "--blocking") {
      ok = parseFlag(value, r.blocking);
    } else if (flag == "--pouncing") {
      ok = parseFlag(value, r.pouncing);
    } else if (flag == "--team") {
      ok = parseFlag(value, r.teamGame);
    } else if (flag == "--limit") {
      ok = parseNumber(value, 0, 10, r.blockLimit);
    } else if (flag == "--full") {
      ok = parseFlag(value, r.fullGame);
    }
    if (!ok) return std::nullopt;
  }
  if (!haveGames) return std::nullopt;
  return options;
}
