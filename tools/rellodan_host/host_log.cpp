/*
 * Turns host events into lines on standard output. logHostEvents connects the server's connection,
 * close and record signals straight to printLogLine. It also adds a reader to the NoticeFanOut
 * that passes each notice sent to all through noticeLogLine and prints only the lines that come
 * back non-empty. noticeLogLine splits a notice into its command and fields, then reads the fields
 * in the order each known command carries them.
 */
#include "host_log.h"

#include "host/server/tserver.h"
#include "net/wire_codec.h"
#include "net/wire_text.h"
#include "notice_fan_out.h"

#include <cstdio>

void printLogLine(const QString& line) {
  // Flushing after each line makes it appear at once even when standard output is a pipe or a
  // file, where it would otherwise be buffered.
  std::printf("%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

QString noticeLogLine(std::string_view notice) {
  const wire::Split split = wire::splitCommand(notice);
  wire::FieldReader fields(split.rest);
  if (split.command == "CMD_newplayerinfo") {
    // The slot is read into a variable first because the two arguments of arg() are evaluated in
    // no fixed order, and the reader must take the slot before the free text.
    const std::string_view slot = fields.text();
    return QStringLiteral("login: slot %1 %2")
        .arg(wire::fromWire(slot), wire::fromWire(fields.freeText()));
  }
  if (split.command == "CMD_startgame") {
    return QStringLiteral("game started by %1").arg(wire::fromWire(fields.text()));
  }
  if (split.command == "CMD_winner") {
    return QStringLiteral("winner: %1").arg(wire::fromWire(fields.text()));
  }
  // An empty text means the notice is not logged; the reader in logHostEvents checks for it.
  return {};
}

void logHostEvents(TServer& server, NoticeFanOut& notices) {
  QObject::connect(&server, &TServer::slotAccepted, [](int slot, const QString& peer) {
    printLogLine(QStringLiteral("connection: slot %1 from %2").arg(slot).arg(peer));
  });
  QObject::connect(&server, &TServer::slotClosed,
                   [](int slot) { printLogLine(QStringLiteral("closed: slot %1").arg(slot)); });
  QObject::connect(&server, &TServer::recordWritten, [](const QString& path) {
    printLogLine(QStringLiteral("record: %1").arg(path));
  });
  // The failure text is printed as it comes, with no prefix.
  QObject::connect(&server, &TServer::recordingFailed, &printLogLine);
  notices.add([](std::string_view notice) {
    const QString line = noticeLogLine(notice);
    if (!line.isEmpty()) printLogLine(line);
  });
}
