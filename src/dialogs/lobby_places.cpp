/*
 * Plain lookups with no state: an environment override for the installer address, the program data
 * folder, and a two-step search for the lobby program.
 */
#include "dialogs/lobby_places.h"

#include "places/program_places.h"

#include <QFileInfo>
#include <QStandardPaths>

QUrl installerAddress() {
  // An unset variable and a set but empty one both fall back to the default.
  const QString chosen = qEnvironmentVariable(kInstallerAddressVariable);
  return QUrl(chosen.isEmpty() ? QString::fromLatin1(kDefaultInstallerAddress) : chosen);
}

QString downloadFolder() { return places::programFolders().data; }

std::optional<QString> findInstalledLobby(const QString& name, const QString& fixedPath) {
  const QString onPath = QStandardPaths::findExecutable(name);
  if (!onPath.isEmpty()) return onPath;
  const QFileInfo fixed(fixedPath);
  if (fixed.isFile() && fixed.isExecutable()) return fixed.absoluteFilePath();
  return std::nullopt;
}
