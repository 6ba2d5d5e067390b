// Where the lobby comes from and where it goes: the installer's web address, the folder the
// installer is downloaded into, and the installed lobby.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// A reserved name that never resolves, until the project has a server of its own. HTTPS, since
// whatever arrives here is run.
inline constexpr char kDefaultInstallerAddress[] =
    "https://lobby.rellodan.example/lobby/dorsetup.exe";
// When set, replaces the whole address (tests and mirrors).
inline constexpr char kInstallerAddressVariable[] = "RELLODAN_LOBBY_URL";

// The lobby's own program: on the PATH under this name, else installed at the fixed place.
inline constexpr char kLobbyProgramName[] = "wexa11-lobby";
inline constexpr char kInstalledLobbyPath[] = "/opt/Wexa11/Wexa11Lobby";

QUrl installerAddress();
// The folder the installer is written into: the program's data folder.
QString downloadFolder();
// The lobby program to start, if there is one: `name` on the PATH first, else `fixedPath`.
std::optional<QString> findInstalledLobby(
    const QString& name = QString::fromLatin1(kLobbyProgramName),
    const QString& fixedPath = QString::fromLatin1(kInstalledLobbyPath));
