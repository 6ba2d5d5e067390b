// How GameBoard's operations and notice handlers run; included by its implementation files only.
#pragma once

#include "net/protocol_fields.h"
#include "window/game_board.h"

namespace play {

using protocol::NoticeFields;

template <typename Change>
void GameBoard::change(Change&& body) {
  struct Scope {
    GameBoard& board;
    explicit Scope(GameBoard& b) : board(b) { ++board.changeDepth_; }
    ~Scope() {
      if (--board.changeDepth_ == 0) board.changed();
    }
  } scope(*this);
  body();
}

template <typename Handler>
void GameBoard::notice(std::string_view rest, Handler&& handler) {
  change([&] {
    ++view_.notices;
    view_.motions.clear();
    NoticeFields fields(rest);
    try {
      handler(fields);
    } catch (const protocol::OutOfRange&) {
      // The rest of the notice is dropped; what it already changed stays.
    }
  });
}

template <typename Read, typename Handler>
void GameBoard::notice(std::string_view rest, Read&& read, Handler&& handler) {
  notice(rest, [&](NoticeFields&) { handler(read(rest)); });
}

}  // namespace play
