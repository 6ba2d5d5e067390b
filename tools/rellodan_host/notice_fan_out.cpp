/*
 * Installs one monitor on the server that calls every added reader in the order the readers were
 * added. The monitor shares the reader list through a shared_ptr.
 */
#include "notice_fan_out.h"

#include "host/server/tserver.h"

#include <utility>

NoticeFanOut::NoticeFanOut(TServer& server) : readers_(std::make_shared<std::vector<Reader>>()) {
  server.setMonitor([readers = readers_](std::string_view notice) {
    for (const Reader& reader : *readers) reader(notice);
  });
}

void NoticeFanOut::add(Reader reader) { readers_->push_back(std::move(reader)); }
