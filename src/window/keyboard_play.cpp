/*
 * Turns board keys into the same TurnInteraction calls the mouse makes, and moves a focus ring
 * over the visible target markers. keyPressed filters the keys, lets a showing refusal take them,
 * then dispatches. The ring is the view's focusedMarker; it is changed here and announced with
 * board_.changed(). The shown markers are collected in ascending order on each use, so the ring
 * follows whatever markers the last click left.
 */
#include "window/keyboard_play.h"

#include "window/game_board.h"
#include "window/turn_interaction.h"

#include <Qt>

#include <algorithm>
#include <vector>

namespace play {

namespace {

std::vector<int> shownMarkers(const BoardView& view) {
  std::vector<int> shown;
  for (int n = 1; n <= kMarkers; ++n) {
    if (view.marker(n).visible) shown.push_back(n);
  }
  return shown;
}

bool isBoardKey(int key) {
  switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    case Qt::Key_4:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_P:
    case Qt::Key_Escape: return true;
    default: return false;
  }
}

bool closesRefusal(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter ||
         key == Qt::Key_Escape;
}

}  // namespace

KeyboardPlay::KeyboardPlay(GameBoard& board, TurnInteraction& turn) : board_(board), turn_(turn) {}

bool KeyboardPlay::keyPressed(int key) {
  if (!isBoardKey(key)) return false;
  // The refusal panel covers the board for the keys as it does for the mouse.
  if (board_.view().error.visible) {
    // Only the closing keys reach Image3Click. The others are still claimed, so nothing else acts
    // on them.
    if (closesRefusal(key)) turn_.Image3Click();
    return true;
  }
  switch (key) {
    case Qt::Key_Space: turn_.dice_2Click(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: confirm(); break;
    case Qt::Key_Left: walkMarkers(-1); break;
    case Qt::Key_Right: walkMarkers(1); break;
    case Qt::Key_P: pass(); break;
    case Qt::Key_Escape: board_.cleargrays(); break;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
    // Qt's digit key codes are consecutive, so Key_3 minus Key_0 gives pawn 3.
    case Qt::Key_4: pickPawn(key - Qt::Key_0); break;
    default: break;
  }
  return true;
}

void KeyboardPlay::pickPawn(int pawn) {
  const int seat = board_.state().ownSeat();
  if (seat == 0) return;
  turn_.piece_12MouseUp(seat, pawn, Qt::LeftButton);
  // The ring starts on the first of the pawn's markers; markers kept from another pawn keep it.
  const std::vector<int> shown = shownMarkers(board_.view());
  // When no markers show, or the first belongs to another pawn, the ring stays where it was.
  if (shown.empty() || board_.view().marker(shown.front()).pawn != pawn) return;
  board_.view().focusedMarker = shown.front();
  board_.changed();
}

void KeyboardPlay::walkMarkers(int step) {
  const std::vector<int> shown = shownMarkers(board_.view());
  if (shown.empty()) return;
  const int count = static_cast<int>(shown.size());
  int& focused = board_.view().focusedMarker;
  const auto at = std::find(shown.begin(), shown.end(), focused);
  if (at == shown.end()) {
    // A ring on no shown marker enters at the first marker going right and at the last going left.
    focused = step > 0 ? shown.front() : shown.back();
  } else {
    const int index = static_cast<int>(at - shown.begin());
    // The ring wraps round. With three markers and focus at index 0, Left gives (0 - 1 + 3) % 3 =
    // 2, the last.
    focused = shown[static_cast<std::size_t>((index + step + count) % count)];
  }
  board_.changed();
}

void KeyboardPlay::confirm() {
  const BoardView& view = board_.view();
  // A focused marker that has since been hidden falls back to the roll.
  if (view.focusedMarker != 0 && view.marker(view.focusedMarker).visible) {
    turn_.piece_gray1Click(view.focusedMarker);
  } else {
    turn_.dice_2Click();
  }
}

void KeyboardPlay::pass() {
  const int seat = board_.state().ownSeat();
  if (seat != 0 && board_.view().seat(seat).passButton) turn_.button_pass1Click(seat);
}

}  // namespace play
