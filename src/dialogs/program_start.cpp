#include "dialogs/program_start.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool startDetached(const QString& program, const QStringList& arguments) {
  // Reports a program the system cannot run (a Windows installer here) as a failure.
  return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

void makeExecutable(const QString& path) {
  QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
}
