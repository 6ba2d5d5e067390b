#pragma once
// rellodan-sim --replay: plays a game record back and says whether it ended as recorded.

#include <QString>

// Prints one line on standard output (matched) or standard error (a divergence, or a file that
// is no record); returns the exit code, 0 when the replay matched.
int replayFile(const QString& path);
