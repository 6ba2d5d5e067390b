// The program's windows as a test makes them: their settings and tally files live in a folder of
// their own, so that no file beside the test program (or left by another test) plays a part.
#pragma once

#include "app/app_windows.h"
#include "app/tchat.h"

#include <QTemporaryDir>

// A base of its own, so that the folder outlives the windows.
struct SettingsFolder {
  QTemporaryDir folder;
};

class TestWindows : private SettingsFolder, public AppWindows {
 public:
  explicit TestWindows(const QStringList& params, quint16 port = 0)
      : AppWindows(params, port, 1.0, folder.filePath(QStringLiteral("rellodantally.tld"))) {
    chat().setSettingsPath(folder.filePath(QStringLiteral("wexalobby.ini")));
  }
};
