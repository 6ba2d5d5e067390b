/*
 * Turns clicks on the dice, pawns, markers, pass buttons and error panel into requests to the
 * host, after checking the board's mirror state. It moves the mirror's turnPhase to Between and
 * clears mayMove, so repeated clicks send nothing. A refusal comes back through aerror, which sets
 * mayMove again and shows the panel. Every change to the view is followed by board_.changed().
 */
#include "window/turn_interaction.h"

#include "net/protocol.h"
#include "net/wire_codec.h"
#include "window/board_geometry.h"
#include "window/game_board.h"
#include "window/target_markers.h"

namespace play {

namespace {

QString refusalText(int code) {
  using protocol::Refusal;
  // A code that is none of the listed refusals falls through to its number as the text.
  switch (static_cast<Refusal>(code)) {
    case Refusal::AlreadyRolled: return QStringLiteral("You have already rolled the die.");
    case Refusal::NotRolled: return QStringLiteral("You need to roll the die");
    case Refusal::DieUsed: return QStringLiteral("That dice is already used.");
    case Refusal::NoBonus: return QStringLiteral("You do not have a bonus move.");
    case Refusal::NotValid: return QStringLiteral("That is not a valid move.");
  }
  return QString::number(code);
}

}  // namespace

TurnInteraction::TurnInteraction(GameBoard& board, Connection connection)
    : board_(board), connection_(std::move(connection)) {}

// Seat 0 means the window has no seat of its own, so it is never that seat's turn.
bool TurnInteraction::ownSeatToMove() const {
  const GameState& state = board_.state();
  return state.ownSeat() != 0 && state.seatToMove == state.ownSeat();
}

bool TurnInteraction::request(std::string_view message) {
  // An empty loggedIn function counts as not logged in, and nothing is sent.
  if (!connection_.loggedIn || !connection_.loggedIn()) return false;
  connection_.send(message);
  return true;
}

void TurnInteraction::requestMove(int option, int pawn) {
  GameState& state = board_.state();
  // mayMove is cleared only when the request went out, so a click while logged out leaves the
  // pawns clickable.
  if (request(wire::message("CMD_moveit", {state.ownSlot, option, pawn}))) state.mayMove = false;
}

void TurnInteraction::dice_2Click() {
  GameState& state = board_.state();
  if (!ownSeatToMove() || state.turnPhase != TurnPhase::Roll) return;
  request(wire::message("CMD_playerroll", {state.ownSlot}));
  // A second click must send nothing, whether or not this one was sent.
  state.turnPhase = TurnPhase::Between;
  board_.changed();  // the dice no longer wait
}

void TurnInteraction::piece_12MouseUp(int seat, int pawn, Qt::MouseButton button) {
  const GameState& mirror = board_.state();
  // In the own turn a pawn without a move keeps the markers of the one chosen before.
  if (ownSeatToMove() && mirror.mayMove && seat == mirror.ownSeat() &&
      !movablePawns(mirror)[pawn - 1])
    return;
  // Clearing comes before the button check, so a right click on any pawn hides the markers.
  board_.cleargrays();
  if (button == Qt::RightButton) return;
  const GameState& state = board_.state();
  if (seat != state.ownSeat() || state.ownSeat() == 0) return;
  // Goes on when the own seat is to move, or when mayMove is set outside its turn.
  if (!ownSeatToMove() && !state.mayMove) return;
  if (state.position(seat, pawn) == protocol::kStartArea) {
    // Entering takes one click.
    if (const auto option = entryOption(state, pawn)) requestMove(*option, pawn);
    return;
  }
  showMarkers(pawn);
}

void TurnInteraction::showMarkers(int pawn) {
  const GameState& state = board_.state();
  const int seat = state.ownSeat();
  // Places each marker whose value gives a legal target at that target; markers without one stay
  // as the caller's cleargrays left them.
  for (int n = 1; n <= kMarkers; ++n) {
    const int target = markerTarget(state, pawn, markerValue(state, n));
    if (target == 0) continue;
    BoardView::Marker& marker = board_.view().marker(n);
    marker.rect = geometry::markerRect(seat, target);
    marker.seat = seat;
    marker.pawn = pawn;
    marker.visible = true;
  }
  board_.changed();
}

void TurnInteraction::piece_gray1Click(int marker) {
  // The pawn the marker was shown for is read before the markers are cleared.
  const int pawn = board_.view().marker(marker).pawn;
  board_.cleargrays();
  if (ownSeatToMove() && board_.state().mayMove) requestMove(marker, pawn);
}

void TurnInteraction::button_pass1Click(int seat) {
  GameState& state = board_.state();
  // The request is sent only in the Move phase, but the seat's pass button is hidden in any case.
  if (ownSeatToMove() && state.turnPhase == TurnPhase::Move) {
    request(wire::message("CMD_playerpass", {state.ownSlot}));
    state.turnPhase = TurnPhase::Between;
  }
  board_.view().seat(seat).passButton = false;
  board_.changed();
}

void TurnInteraction::aerror(std::string_view rest) {
  wire::FieldReader fields(rest);
  GameState& state = board_.state();
  // The fields are the slot, then the refusal code; a refusal for another slot is ignored.
  if (fields.number() != state.ownSlot) return;
  const QString text = refusalText(fields.number());
  state.mayMove = true;  // the user may try another move
  board_.view().error = {.visible = true, .text = text};
  board_.changed();
  board_.playsounds(QStringLiteral("notvalid"));
}

// The OK picture only hides the panel; mayMove was already set again by aerror.
void TurnInteraction::Image3Click() {
  board_.view().error.visible = false;
  board_.changed();
}

}  // namespace play
