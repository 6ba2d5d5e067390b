// A chat line's round trip through the real game host beside the floor it can approach: a bare
// QTcpServer echo. Each server runs in a child process of its own (this program started again with
// --serve host|echo) and one blocking client in this process times both, so the two figures differ
// only by what the server does between its read and its write. The ratio is printed at the end.
#include "host/server/tserver.h"
#include "net/protocol.h"
#include "net/wire_codec.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr char kServeFlag[] = "--serve";

// Both servers answer on a port the system picks and tell it on their first line of output.
int serveEcho() {
  QTcpServer server;
  QObject::connect(&server, &QTcpServer::newConnection, [&server] {
    while (QTcpSocket* socket = server.nextPendingConnection()) {
      QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
        socket->write(socket->readAll());
        socket->flush();
      });
    }
  });
  if (!server.listen(QHostAddress::LocalHost, 0)) return 1;
  std::printf("%u\n", server.serverPort());
  std::fflush(stdout);
  return QCoreApplication::exec();
}

int serveHost() {
  TServer server(TServer::Options{.port = 0, .dedicated = true, .seed = 1});
  server.startListening();
  std::printf("%u\n", server.port());
  std::fflush(stdout);
  return QCoreApplication::exec();
}

// One of the servers above in a child process, and a blocking connection to it.
class ServerProcess {
 public:
  explicit ServerProcess(const QString& kind) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(kServeFlag), kind});
    if (!process_.waitForReadyRead(10000)) throw std::runtime_error("the server did not start");
    const quint16 port = static_cast<quint16>(process_.readLine().trimmed().toUInt());

    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("no connection to the server");
    }
  }
  ~ServerProcess() {
    ::close(fd_);
    process_.kill();
    process_.waitForFinished();
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void send(const std::string& bytes) const {
    if (::write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
      throw std::runtime_error("write failed");
    }
  }
  // Reads up to and including the next terminator; returns the message without it.
  std::string receive() {
    for (;;) {
      if (const auto end = pending_.find(wire::kTerminator); end != std::string::npos) {
        std::string message = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        return message;
      }
      char chunk[4096];
      const ssize_t got = ::read(fd_, chunk, sizeof chunk);
      if (got <= 0) throw std::runtime_error("the server closed the connection");
      pending_.append(chunk, static_cast<std::size_t>(got));
    }
  }

 private:
  QProcess process_;
  int fd_ = -1;
  std::string pending_;
};

void BM_EchoRoundTrip(benchmark::State& state) {
  ServerProcess echo(QStringLiteral("echo"));
  const std::string request = wire::frame("CMD_chat+1+hello there|clBlack");
  for (auto _ : state) {
    echo.send(request);
    benchmark::DoNotOptimize(echo.receive());
  }
}

void BM_ChatRoundTripThroughHost(benchmark::State& state) {
  ServerProcess host(QStringLiteral("host"));
  const std::string asked = host.receive();  // CMD_sendlogininfo+SLOT+
  const int slot = wire::toNumber(wire::splitCommand(asked).rest);
  host.send(wire::frame("CMD_logininfo+" + std::to_string(slot) + "+" +
                        std::string(protocol::kVersionText) + "+Ann"));
  host.receive();  // CMD_newplayerinfo
  const std::string request =
      wire::frame("CMD_chat+" + std::to_string(slot) + "+hello there|clBlack");
  for (auto _ : state) {
    host.send(request);
    const std::string relay = host.receive();
    if (relay.rfind("CMD_chat+Ann chats: hello there", 0) != 0) {
      state.SkipWithError("the host answered something else");
      break;
    }
  }
}

constexpr int kRepetitions = 7;
BENCHMARK(BM_EchoRoundTrip)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ChatRoundTripThroughHost)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

// Shows the results as usual and keeps each benchmark's median for the ratio.
class MedianReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.aggregate_name == "median")
        medians[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> medians;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc == 3 && std::string(argv[1]) == kServeFlag) {
    return std::string(argv[2]) == "echo" ? serveEcho() : serveHost();
  }
  // The two take turns, repetition by repetition, so a spell of load on the machine hits both.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto echo = reporter.medians.find("BM_EchoRoundTrip");
  const auto host = reporter.medians.find("BM_ChatRoundTripThroughHost");
  if (echo != reporter.medians.end() && host != reporter.medians.end()) {
    std::cout << "round trip through the host / echo (medians): " << host->second / echo->second
              << "\n";
  }
  return 0;
}
