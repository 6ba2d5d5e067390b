#pragma once
// What the lobby's command line makes of this copy: name, host address and whether it hosts.

#include <QString>
#include <QStringList>

enum class Role { Solo, Idle, Host, Join };

struct StartUp {
  Role role;
  QString userName;
  QString hostAddress;
  QString loadingLine;
};

StartUp readCommandLine(const QStringList& params);
