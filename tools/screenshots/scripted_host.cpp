/*
 * Listens on a system-chosen port and keeps the accepted connection; welcome waits for that
 * connection, then sends the login slot and one seat notice per name, and play sends notices and
 * waits.
 */
#include "scripted_host.h"

#include "net/wire_codec.h"
#include "net/wire_text.h"

#include <QTest>

namespace {

constexpr int kWaitMs = 5000;
// The window takes one message off its queue per millisecond; this leaves it ample time.
constexpr int kSettleMs = 300;

}  // namespace

ScriptedHost::ScriptedHost() {
  listener_.setPort(0);
  listener_.setListen();
  QObject::connect(&listener_, &net::LineSocket::acceptPending,
                   [this] { peer_ = listener_.accept(&listener_); });
}

bool ScriptedHost::welcome(int slot, const QStringList& seatNames) {
  if (!QTest::qWaitFor([this] { return peer_ != nullptr; }, kWaitMs)) return false;
  std::vector<std::string> notices{wire::message("CMD_sendlogininfo", {slot}, wire::Ending::Open)};
  // Seats are numbered from 1, so seat 1 carries seatNames[0].
  for (int seat = 1; seat <= seatNames.size(); ++seat) {
    notices.push_back(wire::message("CMD_newplayerinfo", {seat, wire::toWire(seatNames[seat - 1])},
                                    wire::Ending::Open));
  }
  play(notices);
  return true;
}

void ScriptedHost::play(const std::vector<std::string>& notices) {
  // Needs a connected peer, so call only after welcome returned true.
  for (const std::string& notice : notices) peer_->send(notice);
  // The wait grows 5 ms per notice: ten notices wait 350 ms.
  QTest::qWait(kSettleMs + static_cast<int>(notices.size()) * 5);
}
