#pragma once
// Where this copy keeps the files it writes (settings, tally, downloaded installer). An installed
// program, one whose executable lies in the install prefix's bin folder, uses the user's own
// folders; a program run from anywhere else (a build folder, a portable folder) keeps using its
// own folder, and shares the settings file with the lobby beside it.

#include <QString>

namespace places {

struct Folders {
  QString settings;  // the folder of "wexalobby.ini"
  QString data;      // the tally file and the downloaded installer
};

// `binFolder` is the configured install bin folder; a copy unpacked under another root (a package
// unpacked into a scratch folder) counts as installed too, since its folder ends with that path.
bool isInstalled(const QString& programFolder, const QString& binFolder);
Folders foldersFor(const QString& programFolder, const QString& binFolder);

// This program's folders, created when missing.
Folders programFolders();
QString settingsFile();
QString dataFile(const QString& name);

}  // namespace places
