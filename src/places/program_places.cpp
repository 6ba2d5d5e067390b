/*
 * Decides whether the running executable counts as installed and picks the folders for settings
 * and data from that. An installed program uses the user's config and data locations; any other
 * copy uses the executable's own folder for both. programFolders() creates both folders on each
 * call, so settingsFile() and dataFile() point into folders made on demand.
 */
#include "places/program_places.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace places {

bool isInstalled(const QString& programFolder, const QString& binFolder) {
  const QString bin = QDir::cleanPath(binFolder);
  // An absolute bin folder starts with "/", so only whole folder names match ("/usr/binx" is not
  // "/usr/bin"), under any root.
  return bin.startsWith(QLatin1Char('/')) && QDir::cleanPath(programFolder).endsWith(bin);
}

Folders foldersFor(const QString& programFolder, const QString& binFolder) {
  // For example, "/opt/x/usr/bin" with bin folder "/usr/bin" counts as installed, while
  // "/home/a/build" does not and keeps both kinds of file beside the executable.
  if (!isInstalled(programFolder, binFolder)) return {programFolder, programFolder};
  return {QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

Folders programFolders() {
  const Folders folders =
      foldersFor(QCoreApplication::applicationDirPath(), QStringLiteral(RELLODAN_INSTALL_BINDIR));
  QDir().mkpath(folders.settings);
  QDir().mkpath(folders.data);
  return folders;
}

QString settingsFile() {
  return QDir(programFolders().settings).filePath(QStringLiteral("wexalobby.ini"));
}

QString dataFile(const QString& name) { return QDir(programFolders().data).filePath(name); }

}  // namespace places
