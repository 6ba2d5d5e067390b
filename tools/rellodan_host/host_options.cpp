#include "host_options.h"

namespace {

std::optional<qulonglong> number(const QString& text, qulonglong max) {
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok, 10);
  if (!ok || value > max || text.startsWith(QLatin1Char('+'))) return std::nullopt;
  return value;
}

}  // namespace

std::optional<DedicatedOptions> parseDedicatedOptions(const QStringList& args) {
  DedicatedOptions options;
  for (qsizetype i = 0; i < args.size(); i += 2) {
    if (i + 1 >= args.size()) return std::nullopt;
    const QString& flag = args.at(i);
    const QString& value = args.at(i + 1);
    if (flag == QLatin1String("--port")) {
      const auto port = number(value, 65535);
      if (!port) return std::nullopt;
      options.port = static_cast<quint16>(*port);
    } else if (flag == QLatin1String("--bot-speed")) {
      const auto ms = number(value, 60000);
      if (!ms) return std::nullopt;
      options.botSpeedMs = static_cast<int>(*ms);
    } else if (flag == QLatin1String("--seed")) {
      const auto seed = number(value, 0xFFFFFFFFull);
      if (!seed) return std::nullopt;
      options.seed = static_cast<std::uint32_t>(*seed);
    } else if (flag == QLatin1String("--time-scale")) {
      bool ok = false;
      options.timeScale = value.toDouble(&ok);
      if (!ok || options.timeScale <= 0 || options.timeScale > 100) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return options;
}
