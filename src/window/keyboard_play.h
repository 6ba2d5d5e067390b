// The board's keys while it has the keyboard. Each key stands for a click the turn interaction
// already takes, so a key sends the same request and meets the same refusal as the click.
#pragma once

namespace play {

class GameBoard;
class TurnInteraction;

class KeyboardPlay {
 public:
  KeyboardPlay(GameBoard& board, TurnInteraction& turn);

  // Acts on a key (a Qt::Key); false when the board has no use for it.
  //   Space          roll
  //   Enter          move to the marker in the ring, else roll
  //   1 to 4         the own pawn of that number, as a click on it
  //   Left, Right    the ring to the previous or next marker shown
  //   P              pass, while the own pass button shows
  //   Esc            clear the markers
  // While a refusal shows, Enter, Space and Esc close it and the other keys do nothing.
  bool keyPressed(int key);

 private:
  void pickPawn(int pawn);
  void walkMarkers(int step);
  void confirm();
  void pass();

  GameBoard& board_;
  TurnInteraction& turn_;
};

}  // namespace play
