#include "soak_clients.h"

#include "net/protocol.h"
#include "net/socket_error.h"
#include "net/wire_codec.h"

namespace {

// A refused or lost connection tries again after this long, giving the host time to free its slot.
constexpr int kRejoinMs = 100;
constexpr int kProbePeriodMs = 1000;
constexpr char kColour[] = "|clBlack";

}  // namespace

SoakClient::SoakClient(std::string name, quint16 port, QObject* parent)
    : QObject(parent), name_(std::move(name)), port_(port) {}

void SoakClient::join() {
  // A fresh socket each time: nothing of the last connection's unfinished input is carried over.
  if (socket_) {
    // The old socket's signals are cut first so its late close cannot reach closed() for the new
    // connection; deleteLater lets it finish any callback still running.
    socket_->disconnect(this);
    socket_.release()->deleteLater();
  }
  socket_ = std::make_unique<net::LineSocket>();
  slot_ = 0;
  // open_ marks a connection this client wants; closed() acts only while it is set.
  open_ = true;
  connect(socket_.get(), &net::LineSocket::messageRead, this, &SoakClient::read);
  connect(socket_.get(), &net::LineSocket::info, this, [this](int code, const QString& text) {
    // A close notice, or any nonzero info code while not connected such as a refused connect,
    // counts as the connection ending.
    if (text == QLatin1String(net::kSocketClosed) || (code != 0 && !socket_->connected())) {
      closed();
    }
  });
  socket_->setHostName(QStringLiteral("127.0.0.1"));
  socket_->setPort(port_);
  socket_->open();
}

void SoakClient::leave() {
  open_ = false;
  if (socket_) socket_->close();
}

void SoakClient::closed() {
  // Repeated closes, and closes after leave(), are ignored.
  if (!open_) return;
  open_ = false;
  slot_ = 0;
  emit lost();
  QTimer::singleShot(kRejoinMs, this, [this] {
    // open_ is checked again because join() may already have been called during the wait, and
    // joining twice would replace a live socket.
    if (!open_) join();
  });
}

void SoakClient::read(const QByteArray& message) {
  const wire::Split split =
      wire::splitCommand(std::string_view(message.constData(), std::size_t(message.size())));
  if (split.command == "CMD_sendlogininfo") {
    // The login request carries the slot the host gave this connection; the reply sends that slot
    // back with the protocol version and this client's name.
    slot_ = wire::toNumber(split.rest);
    send(
        wire::message("CMD_logininfo", {slot_, protocol::kVersionText, name_}, wire::Ending::Open));
    emit joined();
    return;
  }
  emit heard(QByteArray(split.command.data(), qsizetype(split.command.size())),
             QByteArray(split.rest.data(), qsizetype(split.rest.size())));
}

void SoakClient::send(const std::string& message) {
  // With no live connection the message is dropped; nothing is queued for the next connection.
  if (!socket_ || !socket_->connected()) return;
  try {
    socket_->send(message);
  } catch (const std::exception&) {
    // Going away: the close brings the client back.
  }
}

std::string SoakClient::chat(const std::string& line) {
  send(wire::message("CMD_chat", {slot_, line + kColour}, wire::Ending::Open));
  return name_ + " chats: " + line + kColour;
}

Chatter::Chatter(std::string name, quint16 port, int churnLines, SoakCounts& counts,
                 QObject* parent)
    : QObject(parent), client_(std::move(name), port), churnLines_(churnLines), counts_(counts) {
  connect(&client_, &SoakClient::joined, this, [this] {
    linesSinceJoin_ = 0;
    // Every login resets the churn count and starts a new chain of lines.
    sendNext();
  });
  connect(&client_, &SoakClient::heard, this, &Chatter::heard);
  // A line sent on a lost connection will not come back; clearing it lets the next login's chain
  // start cleanly.
  connect(&client_, &SoakClient::lost, this, [this] { awaited_.clear(); });
}

void Chatter::sendNext() { awaited_ = client_.chat("line " + std::to_string(++lineNumber_)); }

void Chatter::heard(const QByteArray& command, const QByteArray& rest) {
  // Only the exact relay awaited counts; other clients' lines and stale relays pass by.
  if (command != "CMD_chat" || awaited_.empty() || rest.toStdString() != awaited_) return;
  awaited_.clear();
  ++counts_.chatLines;
  // With churnLines 200, the 200th relay since the last login leads to leave() and an immediate
  // join() instead of a 201st line.
  if (churnLines_ > 0 && ++linesSinceJoin_ >= churnLines_) {
    ++counts_.reconnects;
    client_.leave();
    client_.join();
    return;
  }
  sendNext();
}

GameMaster::GameMaster(SoakClient& client, SoakCounts& counts, QObject* parent)
    : QObject(parent), client_(client), counts_(counts) {
  connect(&client_, &SoakClient::joined, this, &GameMaster::startGame);
  connect(&client_, &SoakClient::heard, this, &GameMaster::heard);
}

void GameMaster::startGame() {
  // Penalty, Passing, Blocking, Pouncing, Team Game, Block Limit, Full Game.
  client_.send(wire::message("CMD_startgame", {"soak", 1, 0, 1, 1, 0, 0, 1}));
}

void GameMaster::heard(const QByteArray& command, const QByteArray& rest) {
  const auto handToBot = [this](int seat) {
    client_.send(wire::message("CMD_justwatch", {seat, 1}, wire::Ending::Open));
  };
  if (command == "CMD_startgame") {
    // The stall clock starts with the first game start, not when the game master is built.
    if (!counts_.sinceLastGame.isValid()) counts_.sinceLastGame.start();
    running_ = true;
    for (int seat = 1; seat <= protocol::kSeatCount; ++seat) handToBot(seat);
  } else if (command == "CMD_newplayerinfo" && running_) {
    // A chatter that came back into a seat would play it by hand, that is not at all.
    wire::FieldReader fields(std::string_view(rest.constData(), std::size_t(rest.size())));
    const int slot = wire::toNumber(fields.text());
    // During a game, a newcomer who lands in a seat has that seat handed straight back to its bot.
    if (slot >= 1 && slot <= protocol::kSeatCount) handToBot(slot);
  } else if (command == "CMD_winner") {
    running_ = false;
    ++counts_.games;
    counts_.sinceLastGame.restart();
    // The stall clock restarts at each winner and the next game is started at once.
    startGame();
  }
}

Probe::Probe(quint16 port, SoakCounts& counts, QObject* parent)
    : QObject(parent), client_("probe", port), counts_(counts) {
  timer_.setInterval(kProbePeriodMs);
  connect(&timer_, &QTimer::timeout, this, &Probe::tick);
  // The timer runs only while logged in, so no probe goes out on a dead connection.
  connect(&client_, &SoakClient::joined, this, [this] { timer_.start(); });
  connect(&client_, &SoakClient::lost, this, [this] {
    timer_.stop();
    awaited_.clear();
  });
  connect(&client_, &SoakClient::heard, this,
          [this](const QByteArray& command, const QByteArray& rest) {
            if (command != "CMD_chat" || awaited_.empty() || rest.toStdString() != awaited_) return;
            awaited_.clear();
            const double ms = double(sent_.nsecsElapsed()) / 1e6;
            counts_.probeMs.push_back(ms);
            // probeMs is cleared by each report, allProbeMs covers the whole run.
            counts_.allProbeMs.push_back(ms);
          });
}

void Probe::tick() {
  if (!awaited_.empty()) return;  // the last one is still on its way
  awaited_ = client_.chat("probe " + std::to_string(++number_));
  sent_.start();
}
