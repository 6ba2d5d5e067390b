// What the user of a seat can do on the board in its turn, and what the window checks before a
// request goes to the host: the dice, the pawns and their target markers, the pass buttons, and
// the panel that shows a refused request. Plain code on the board's mirror and view.
#pragma once

#include <Qt>

#include <functional>
#include <string_view>

namespace play {

class GameBoard;

class TurnInteraction {
 public:
  struct Connection {
    std::function<bool()> loggedIn;
    std::function<void(std::string_view message)> send;
  };

  TurnInteraction(GameBoard& board, Connection connection);

  // Either die: roll when the own seat is asked to.
  void dice_2Click();
  // Any pawn, when a mouse button is released over it: target markers, or the entry on a 5.
  void piece_12MouseUp(int seat, int pawn, Qt::MouseButton button);
  // Target marker 1 to 12: the move it stands for.
  void piece_gray1Click(int marker);
  // The pass button of a seat.
  void button_pass1Click(int seat);
  // "CMD_aerror": the host refused the own seat's request.
  void aerror(std::string_view rest);
  // The OK picture of the error panel.
  void Image3Click();

 private:
  bool ownSeatToMove() const;
  // Sends when logged in; says whether it did.
  bool request(std::string_view message);
  void requestMove(int option, int pawn);
  void showMarkers(int pawn);

  GameBoard& board_;
  Connection connection_;
};

}  // namespace play
