#include "app/command_line.h"

StartUp readCommandLine(const QStringList& params) {
  if (params.isEmpty()) {
    return {Role::Solo, QStringLiteral("You"), QStringLiteral("127.0.0.1"),
            QStringLiteral("Loading Solo Game..Please wait.")};
  }
  StartUp startUp{Role::Idle, params.value(0), params.value(1),
                  QStringLiteral("Loading Multi-player Game.. Please Wait.")};
  // Only the exact lower-case word hosts; anything after the third parameter is ignored.
  if (params.size() >= 3)
    startUp.role = params.at(2) == QLatin1String("true") ? Role::Host : Role::Join;
  return startUp;
}
