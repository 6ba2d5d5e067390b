/*
 * Turns the board's state into text for a screen reader. Names come from fixed tables indexed by
 * seat, widget or marker number. The descriptions read whose turn it is and the phase from
 * GameState, and what is visible from BoardView, then add the keys that apply at that moment.
 */
#include "window/board_speech.h"

#include "window/board_geometry.h"
#include "window/target_markers.h"

#include <array>

namespace play {

namespace {

// What each move option spends, by marker number.
QString optionName(int marker) {
  // Ordered by marker number: markers 1 to 8 cover the dice, both bonus kinds and the doubles
  // extras; 9 to 12 repeat the bonus options.
  static const std::array<const char*, kMarkers> kNames{
      "die 1",           "die 2",           "both dice",       "a capture bonus",
      "a home bonus",    "doubles extra 1", "doubles extra 2", "both doubles extras",
      "a capture bonus", "a capture bonus", "a home bonus",    "a home bonus"};
  // at() throws std::out_of_range for a marker outside 1 to kMarkers.
  return QString::fromLatin1(kNames.at(static_cast<std::size_t>(marker - 1)));
}

bool ownTurn(const GameState& state) {
  // The ownSeat() check keeps a watcher, whose own seat is 0, from matching a seatToMove of 0.
  return state.ownSeat() != 0 && state.seatToMove == state.ownSeat();
}

bool anyMarkerShown(const BoardView& view) {
  for (const BoardView::Marker& marker : view.markers) {
    if (marker.visible) return true;
  }
  return false;
}

QString moveHint(const GameState& state, const BoardView& view) {
  const int focused = view.focusedMarker;
  // A focused marker counts only while visible; a hidden one falls through to the general hints.
  if (focused != 0 && view.marker(focused).visible) {
    return markerDescription(state, view, focused) +
           QStringLiteral(". Enter moves there, Left and Right choose another.");
  }
  if (anyMarkerShown(view)) return QStringLiteral("Left and Right choose where to move.");
  // Only reached from turnDescription after ownTurn, so ownSeat() is 1 to 4 here.
  const bool mayPass = view.seat(state.ownSeat()).passButton;
  return mayPass ? QStringLiteral("Keys 1 to 4 choose a pawn, P passes.")
                 : QStringLiteral("Keys 1 to 4 choose a pawn.");
}

}  // namespace

QString seatColourName(int seat) {
  static const std::array<const char*, kSeatCount> kColours{"Yellow", "Green", "Magenta", "Red"};
  return QString::fromLatin1(kColours.at(static_cast<std::size_t>(seat - 1)));
}

QString pawnName(int seat, int pawn) {
  return seatColourName(seat) + QStringLiteral(" pawn %1").arg(pawn);
}

QString bonusName(int widget) {
  switch (geometry::bonusWidget(widget).kind) {
    case geometry::BonusKind::CaptureToken: return QStringLiteral("Capture bonus");
    case geometry::BonusKind::HomeToken: return QStringLiteral("Home bonus");
    case geometry::BonusKind::DoublesDie: return QStringLiteral("Doubles extra die");
  }
  // Reached only if kind holds a value outside the three enumerators.
  return QString();
}

QString markerDescription(const GameState& state, const BoardView& view, int marker) {
  const BoardView::Marker& shown = view.marker(marker);
  if (!shown.visible) return QString();
  return QStringLiteral("Pawn %1: %2 squares with %3")
      .arg(shown.pawn)
      .arg(markerValue(state, marker))
      .arg(optionName(marker));
}

QString dieDescription(const GameState& state, const BoardView& view, int die) {
  // In the own roll phase this wins over whatever face the die still holds.
  if (ownTurn(state) && state.turnPhase == TurnPhase::Roll) return QStringLiteral("Ready to roll");
  const int face = view.dice.at(static_cast<std::size_t>(die - 1)).face;
  return face == 0 ? QStringLiteral("Used") : QStringLiteral("Shows %1").arg(face);
}

QString turnDescription(const GameState& state, const BoardView& view) {
  // The refusal panel takes precedence over everything; after it the order is another seat's turn,
  // the roll phase, a move choice, and otherwise the bare status.
  if (view.error.visible) return view.error.text + QStringLiteral(" Enter closes this.");
  if (!ownTurn(state)) return view.status;
  if (state.turnPhase == TurnPhase::Roll) return view.status + QStringLiteral(" Space rolls.");
  if (state.mayMove) return view.status + QLatin1Char(' ') + moveHint(state, view);
  return view.status;
}

}  // namespace play
