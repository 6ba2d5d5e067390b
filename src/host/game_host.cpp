#include "host/game_host.h"

#include "net/wire_codec.h"

namespace host {

const std::array<GameHost::Route, 10> GameHost::kRoutes{{
    {"CMD_logininfo", &GameHost::receivedlogininfo},
    {"CMD_kickhim", &GameHost::kickhim},
    {"CMD_chat", &GameHost::chat},
    {"CMD_action", &GameHost::action},
    {"CMD_startgame", &GameHost::startgameRequest},
    {"CMD_justwatch", &GameHost::justwatch},
    {"CMD_playerroll", &GameHost::playerrollRequest},
    {"CMD_moveit", &GameHost::moveitRequest},
    {"CMD_playerpass", &GameHost::playerpass},
    {"CMD_bottakeover", &GameHost::bottakeover},
}};

GameHost::GameHost(Outbox& outbox, Scheduler& scheduler, RandomGenerator& random,
                   HostOptions options)
    : outbox_(outbox), scheduler_(scheduler), random_(random), options_(std::move(options)) {}

void GameHost::socktimerTimer(int slot, std::string_view entry) {
  if (!isUp(slot)) return;
  const wire::Split split = wire::splitCommand(entry);
  for (const Route& route : kRoutes) {
    if (route.command != split.command) continue;
    // Until its login a connection has no name to act under.
    if (!slots_[slot].loggedIn && route.handler != &GameHost::receivedlogininfo) return;
    try {
      (this->*route.handler)(slot, split.rest);
    } catch (const wire::ConversionError&) {
      // Handlers read every field before acting, so a bad number drops the whole request.
      // Nobody is told: a peer's malformed message must never bother the hosting user.
    }
    return;
  }
}

void GameHost::timerFired(TimerId timer) {
  switch (timer) {
    case TimerId::Turn: timer1Timer(); break;
    case TimerId::Computer: computertimerTimer(); break;
    case TimerId::Idle: idleTimer(); break;
  }
}

bool GameHost::hasAudience() const {
  if (monitor_) return true;
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    if (slots_[slot].connected) return true;
  }
  return false;
}

void GameHost::sendToAll(const std::string& message) {
  for (int slot = 1; slot <= kMaxSlots; ++slot) {
    if (slots_[slot].connected) outbox_.send(slot, message);
  }
  if (monitor_) monitor_(message);
}

}  // namespace host
