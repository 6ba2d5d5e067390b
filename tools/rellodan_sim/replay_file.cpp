/*
 * Reads a game record file, parses it and replays it. On a match it prints the replay's report to
 * standard output. Every failure goes to standard error through fail, prefixed with the path, and
 * gives exit code 1.
 */
#include "replay_file.h"

#include "host/record/game_record.h"
#include "host/record/record_replay.h"

#include <QFile>

#include <cstdio>

namespace {

// Far above any real game's record; a bigger file is not one.
constexpr qint64 kLargestRecord = 256LL * 1024 * 1024;

int fail(const QString& path, const std::string& why) {
  std::fprintf(stderr, "rellodan-sim: %s: %s\n", path.toLocal8Bit().constData(), why.c_str());
  return 1;
}

}  // namespace

int replayFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return fail(path, file.errorString().toStdString());
  // The size is checked before readAll, so an oversized file is never loaded into memory.
  if (file.size() > kLargestRecord) return fail(path, "too big for a game record");
  const QByteArray text = file.readAll();
  record::GameRecord game;
  try {
    game = record::parseRecord(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
  } catch (const record::RecordError& error) {
    return fail(path, error.what());
  }
  const record::ReplayResult result = record::replay(game);
  if (!result.matched) return fail(path, result.report);
  std::printf("%s\n", result.report.c_str());
  return 0;
}
