// rellodan-host: the game host without any window, for hosting on a server.
#include "agones_sdk.h"
#include "host/server/tserver.h"
#include "host_log.h"
#include "host_options.h"
#include "net/socket_error.h"
#include "notice_fan_out.h"
#include "session_end.h"
#include "stop_signals.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

int main(int argc, char** argv) {
  // The application object must exist before QCoreApplication::arguments() is called.
  QCoreApplication app(argc, argv);
  const auto parsed = parseDedicatedOptions(QCoreApplication::arguments().mid(1),
                                            QProcessEnvironment::systemEnvironment());
  if (const auto* exit = std::get_if<ToolExit>(&parsed)) return finish(*exit);
  // This pointer is not null, since the variant holds a ToolExit only in the case that returned
  // above.
  const auto* options = std::get_if<DedicatedOptions>(&parsed);

  TServer::Options serverOptions;
  serverOptions.port = options->port;
  serverOptions.dedicated = true;
  serverOptions.timeScale = options->timeScale;
  // Without --seed the server keeps its own seed.
  if (options->seed) serverOptions.seed = *options->seed;
  TServer server(serverOptions);
  const int botSpeed = options->botSpeedMs;
  // The server asks for these values through functions; here they are fixed values captured by
  // copy.
  server.setBotDelay([botSpeed] { return botSpeed; });
  // Every seat gets the same level; the seat number passed in is ignored.
  server.setBotLevel([level = options->botLevel](int) { return level; });
  const int idleTurn = options->idleTurnSeconds;
  server.setIdleTurn([idleTurn] { return idleTurn; });
  // The fan-out must exist before logHostEvents and SessionEnd add their readers to it, because it
  // becomes the server's only monitor.
  NoticeFanOut notices(server);
  logHostEvents(server, notices);
  if (!options->recordFolder.isEmpty()) {
    server.setRecordFolder(options->recordFolder, options->recordNotices);
  }

  // Under an orchestrator, the sidecar learns when this host can take players and when its
  // session is over; it then stops the host (SIGTERM).
  std::unique_ptr<AgonesSdk> agones;
  // Both objects exist only under an orchestrator; SessionEnd's over signal triggers the SDK's
  // Shutdown request.
  std::unique_ptr<SessionEnd> sessionEnd;
  if (options->agonesPort) {
    agones = std::make_unique<AgonesSdk>(*options->agonesPort);
    QObject::connect(agones.get(), &AgonesSdk::reported, &printLogLine);
    sessionEnd = std::make_unique<SessionEnd>(server, notices);
    QObject::connect(sessionEnd.get(), &SessionEnd::over, agones.get(), &AgonesSdk::shutdown);
  }

  StopSignals stop;
  QObject::connect(&stop, &StopSignals::stopRequested, &app, [](int) {
    printLogLine(QStringLiteral("stopping"));
    QCoreApplication::quit();
  });
  // A port that cannot be bound ends the run with exit code 1, before the event loop starts and
  // before Ready is sent.
  try {
    server.startListening();
  } catch (const net::SocketError& error) {
    std::fprintf(stderr, "rellodan-host: port %u: %s\n", options->port, error.what());
    return 1;
  }
  // The server's port is printed rather than the option, because --port 0 lets the system choose
  // the port.
  printLogLine(QStringLiteral("listening on port %1").arg(server.port()));
  // Ready is sent only once the host is actually listening.
  if (agones) agones->start();

  return QCoreApplication::exec();
}
