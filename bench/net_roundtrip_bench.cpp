// One message from a main window to the game host and an answer back, over loopback, through
// both receive queues as the program runs them (1 ms and 10 ms periods, idle before each send).
#include "net/line_socket.h"
#include "net/receive_queue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The listener is opened on port 0, so the client reads the port in use back from listener.port();
// the host-side socket only exists once acceptPending has fired and its handler has stored it in
// accepted.
void BM_ClientHostRoundTrip(benchmark::State& state) {
  net::LineSocket listener;
  listener.setPort(0);
  listener.setListen();
  net::LineSocket* accepted = nullptr;
  QObject::connect(&listener, &net::LineSocket::acceptPending,
                   [&] { accepted = listener.accept(&listener); });

  // The host queue drops the first 11 characters of each entry and relays the rest, so
  // "CMD_chat+1+hello there|clBlack" is answered with "CMD_chat+Ann chats: hello there|clBlack".
  net::ReceiveQueue hostQueue(10, [&](const net::QueueEntry& entry) {
    accepted->send("CMD_chat+Ann chats: " + entry.message.substr(11));
  });
  bool answered = false;
  net::ReceiveQueue clientQueue(1, [&](const net::QueueEntry&) { answered = true; });

  net::LineSocket client;
  client.setHostName(QStringLiteral("127.0.0.1"));
  client.setPort(listener.port());
  client.open();
  // Both ends must be up before the handlers are connected, since the next statement dereferences
  // accepted.
  while (!accepted || !client.connected())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QObject::connect(accepted, &net::LineSocket::messageRead,
                   [&](const QByteArray& m) { hostQueue.append(1, m.toStdString()); });
  QObject::connect(&client, &net::LineSocket::messageRead,
                   [&](const QByteArray& m) { clientQueue.append(0, m.toStdString()); });

  for (auto _ : state) {
    // Cleared before each send, or the wait below would end at once on the previous answer.
    answered = false;
    client.send("CMD_chat+1+hello there|clBlack");
    while (!answered) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}
// Real time is used because most of a round trip is spent waiting in the event loop, not on the
// CPU.
BENCHMARK(BM_ClientHostRoundTrip)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
