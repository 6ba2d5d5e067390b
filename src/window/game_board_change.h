// How GameBoard's operations and notice handlers run; included by its implementation files only.
#pragma once

#include "window/game_board.h"
#include "window/notice_fields.h"

namespace play {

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
    NoticeFields fields(rest);
    try {
      handler(fields);
    } catch (const OutOfRange&) {
      // The rest of the notice is dropped; what it already changed stays.
    }
  });
}

}  // namespace play
