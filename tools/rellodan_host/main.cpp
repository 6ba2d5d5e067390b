// rellodan-host: the game host without any window, for hosting on a server.
#include "host/server/tserver.h"
#include "host_log.h"
#include "host_options.h"
#include "net/socket_error.h"
#include "stop_signals.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const auto parsed = parseDedicatedOptions(QCoreApplication::arguments().mid(1));
  if (const auto* exit = std::get_if<ToolExit>(&parsed)) return finish(*exit);
  const auto* options = std::get_if<DedicatedOptions>(&parsed);

  TServer::Options serverOptions;
  serverOptions.port = options->port;
  serverOptions.dedicated = true;
  serverOptions.timeScale = options->timeScale;
  if (options->seed) serverOptions.seed = *options->seed;
  TServer server(serverOptions);
  const int botSpeed = options->botSpeedMs;
  server.setBotDelay([botSpeed] { return botSpeed; });
  logHostEvents(server);

  StopSignals stop;
  QObject::connect(&stop, &StopSignals::stopRequested, &app, [](int) {
    std::printf("stopping\n");
    std::fflush(stdout);
    QCoreApplication::quit();
  });
  try {
    server.startListening();
  } catch (const net::SocketError& error) {
    std::fprintf(stderr, "rellodan-host: port %u: %s\n", options->port, error.what());
    return 1;
  }
  std::printf("listening on port %u\n", server.port());
  std::fflush(stdout);

  return QCoreApplication::exec();
}
