/*
 * Logs a raw player in. Each message the socket reads becomes a notice, the first notice names the
 * slot, and the login answer echoes that slot with the version and the name.
 */
#include "raw_player.h"

#include "net/protocol.h"
#include "net/wire_codec.h"

#include <QTest>
#include <gtest/gtest.h>

RawPlayer::RawPlayer(quint16 port, const std::string& name) {
  QObject::connect(&socket_, &net::LineSocket::messageRead,
                   [this](const QByteArray& message) { notices.push_back(message.toStdString()); });
  socket_.setHostName(QStringLiteral("127.0.0.1"));
  socket_.setPort(port);
  socket_.open();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !notices.empty(); }, 10000));
  // If no notice arrives within ten seconds, slot stays 0 and no login is sent.
  if (notices.empty()) return;
  slot = wire::toNumber(wire::splitCommand(notices.front()).rest);
  send("CMD_logininfo+" + std::to_string(slot) + "+" + std::string(protocol::kVersionText) + "+" +
       name);
}

std::vector<std::string> RawPlayer::sent(std::string_view command) const {
  std::vector<std::string> found;
  for (const std::string& notice : notices) {
    if (wire::splitCommand(notice).command == command) found.push_back(notice);
  }
  return found;
}
