// Where the installer comes from, and how the installed lobby is found.
#include "dialogs/lobby_places.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedVariable {
 public:
  // The old value and whether it was set are read in the initialiser list, before the body
  // overwrites the variable.
  ScopedVariable(const char* name, const QByteArray& value)
      : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  // A variable that was unset before is removed again, not left empty, because an empty value and
  // a missing one are told apart.
  ~ScopedVariable() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

TEST(LobbyPlaces, TheVariableReplacesTheWholeAddress) {
  {
    // An empty value counts as no value, so the built-in address is used.
    ScopedVariable unset(kInstallerAddressVariable, "");
    EXPECT_EQ(installerAddress(), QUrl("https://lobby.rellodan.example/lobby/dorsetup.exe"));
  }
  // Any non-empty value replaces scheme, host, port and path alike.
  ScopedVariable mirror(kInstallerAddressVariable, "http://127.0.0.1:8080/mirror/setup.sh");
  EXPECT_EQ(installerAddress(), QUrl("http://127.0.0.1:8080/mirror/setup.sh"));
}

TEST(LobbyPlaces, TheLobbyIsFoundOnThePathFirstThenAtItsFixedPlace) {
  QTemporaryDir onPath;
  QTemporaryDir installed;
  // Writes a small script and adds owner and user execute bits only when asked. It returns the
  // path for the cases below.
  const auto program = [](const QString& path, bool executable) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n");
    file.close();
    if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return path;
  };
  const QString named = program(onPath.filePath("wexa11-lobby"), true);
  const QString fixed = program(installed.filePath("Wexa11Lobby"), true);
  const QString notRunnable = program(installed.filePath("NotRunnable"), false);
  const QString nowhere = installed.filePath("Missing");

  const struct {
    const char* what;
    QByteArray path;
    QString fixedPath;
    std::optional<QString> found;
  } cases[] = {
      {"on the path", onPath.path().toUtf8(), fixed, named},
      {"at the fixed place", installed.path().toUtf8() + "/none", fixed, fixed},
      {"fixed place not executable", "", notRunnable, std::nullopt},
      {"nowhere", "", nowhere, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built inside the loop, so PATH is put back at the end of every turn.
    ScopedVariable path("PATH", c.path);
    EXPECT_EQ(findInstalledLobby(QStringLiteral("wexa11-lobby"), c.fixedPath), c.found);
  }
}

}  // namespace
