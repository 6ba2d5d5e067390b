// rellodan-soak: a dedicated host under steady chat, churn and bot games for a given time, its
// memory and a probe's reply time reported as it goes.
#include "soak_options.h"
#include "soak_run.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto parsed = parseSoakOptions(QCoreApplication::arguments().mid(1));
  if (const auto* exit = std::get_if<ToolExit>(&parsed)) return finish(*exit);
  SoakRun run(std::get<SoakOptions>(parsed));
  return run.exec();
}
