/*
 * Gives every board and window picture through one cache. Each function chooses a cache name,
 * usually a fixed prefix plus a seat, face or frame number, together with a logical size from the
 * board geometry and a paint function, and cachedPicture paints it only on the first request at a
 * given ratio. allPictures lists every picture under the same names at one ratio, including the
 * control and title pictures. Because two requests with one name share a picture, the name must
 * stand for everything its paint function draws.
 */
#include "window/art/art.h"

#include "widgets/control_art.h"
#include "widgets/picture_cache.h"
#include "widgets/title_art.h"
#include "window/art/board_art.h"
#include "window/art/lobby_art.h"
#include "window/art/piece_art.h"
#include "window/art/plate_art.h"
#include "window/board_geometry.h"

namespace art {

namespace {

// Worked: numbered("pawn", 3) gives "pawn3".
QString numbered(const char* name, int n) { return QLatin1String(name) + QString::number(n); }

}  // namespace

QPixmap board(qreal dpr) {
  return cachedPicture(QStringLiteral("board"), geometry::kBoardSize, dpr, paintBoard);
}

QPixmap pawn(int seat, qreal dpr) {
  // The seat goes into both the name and the paint function, so each seat gets its own cached
  // picture.
  return cachedPicture(numbered("pawn", seat), geometry::kPawnSize, dpr,
                       [seat](QPainter& p) { paintPawn(p, seat); });
}

QPixmap die(int face, qreal dpr) {
  return cachedPicture(numbered("die", face), geometry::kDieSize, dpr,
                       [face](QPainter& p) { paintDie(p, face); });
}

QPixmap marker(int seat, MarkerShape shape, qreal dpr) {
  const bool wide = shape == MarkerShape::Wide;
  // Wide and tall markers use different prefixes as well as different sizes, so the two shapes of
  // one seat never share a cache entry.
  return cachedPicture(numbered(wide ? "marker_wide" : "marker_tall", seat),
                       wide ? geometry::kWideMarkerSize : geometry::kTallMarkerSize, dpr,
                       [seat, wide](QPainter& p) { paintMarker(p, seat, wide); });
}

QPixmap token(Token kind, qreal dpr) {
  const bool capture = kind == Token::Capture;
  return cachedPicture(capture ? QStringLiteral("token_capture") : QStringLiteral("token_home"),
                       geometry::kTokenSize, dpr, [capture](QPainter& p) {
                         // The label follows from the kind, which the names token_capture and
                         // token_home already separate.
                         paintToken(p, capture ? QStringLiteral("+20") : QStringLiteral("+10"),
                                    capture);
                       });
}

QPixmap notPlaying(qreal dpr) {
  return cachedPicture(QStringLiteral("not_playing"), geometry::kNotPlayingSize, dpr,
                       paintNotPlaying);
}

QPixmap winner(qreal dpr) {
  return cachedPicture(QStringLiteral("winner"), geometry::kWinnerSize, dpr, paintWinner);
}

QPixmap eyes(qreal dpr) {
  return cachedPicture(QStringLiteral("eyes"), geometry::kEyesSize, dpr, paintEyes);
}

QPixmap turnFrame(int seat, qreal dpr) {
  return cachedPicture(numbered("turn_frame", seat), geometry::kTurnFrameSize, dpr,
                       [seat](QPainter& p) { paintTurnFrame(p, seat); });
}

QPixmap warning(int frame, qreal dpr) {
  // Only frame 0 paints differently; every other frame paints the same picture as frame 1, cached
  // under its own name.
  return cachedPicture(numbered("warning", frame), geometry::kWarningSize, dpr,
                       [frame](QPainter& p) { paintWarning(p, frame == 0); });
}

QPixmap errorPanel(qreal dpr) {
  // Only the size of the panel's rectangle is used; its position plays no part in the picture.
  return cachedPicture(QStringLiteral("error_panel"), geometry::kErrorPanel.size(), dpr,
                       paintErrorPanel);
}

QPixmap progressBar(int seat, qreal dpr) {
  // Each seat's bar is painted at the full width and height of the progress bar.
  return cachedPicture(numbered("progress", seat),
                       QSize(geometry::kProgressFullWidth, geometry::kProgressHeight), dpr,
                       [seat](QPainter& p) { paintProgressBar(p, seat); });
}

std::vector<NamedPicture> allPictures(qreal dpr) {
  // The names pushed here match the ones the picture functions use as keys, so listing the
  // pictures also fills the cache at this ratio.
  std::vector<NamedPicture> all{{QStringLiteral("board"), board(dpr)}};
  // Five pictures per seat: pawn, both marker shapes, turn frame and progress bar.
  for (int seat = 1; seat <= geometry::kSeatCount; ++seat) {
    all.push_back({numbered("pawn", seat), pawn(seat, dpr)});
    all.push_back({numbered("marker_wide", seat), marker(seat, MarkerShape::Wide, dpr)});
    all.push_back({numbered("marker_tall", seat), marker(seat, MarkerShape::Tall, dpr)});
    all.push_back({numbered("turn_frame", seat), turnFrame(seat, dpr)});
    all.push_back({numbered("progress", seat), progressBar(seat, dpr)});
  }
  // Faces run from 0 to 6, seven pictures with face 0 included.
  for (int face = 0; face <= 6; ++face) all.push_back({numbered("die", face), die(face, dpr)});
  all.push_back({QStringLiteral("token_capture"), token(Token::Capture, dpr)});
  all.push_back({QStringLiteral("token_home"), token(Token::Home, dpr)});
  all.push_back({QStringLiteral("not_playing"), notPlaying(dpr)});
  all.push_back({QStringLiteral("winner"), winner(dpr)});
  all.push_back({QStringLiteral("button_pass"), button(Button::Pass, dpr)});
  all.push_back({QStringLiteral("button_start"), button(Button::StartGame, dpr)});
  all.push_back({QStringLiteral("button_ok"), button(Button::Ok, dpr)});
  all.push_back({QStringLiteral("button_yes"), button(Button::Yes, dpr)});
  all.push_back({QStringLiteral("button_no"), button(Button::No, dpr)});
  all.push_back({QStringLiteral("eyes"), eyes(dpr)});
  // Only the frames 0 and 1 are listed.
  all.push_back({QStringLiteral("warning0"), warning(0, dpr)});
  all.push_back({QStringLiteral("warning1"), warning(1, dpr)});
  all.push_back({QStringLiteral("error_panel"), errorPanel(dpr)});
  all.push_back({QStringLiteral("box_unticked"), tickBox(false, dpr)});
  all.push_back({QStringLiteral("box_ticked"), tickBox(true, dpr)});
  all.push_back({QStringLiteral("title"), titlePicture(dpr)});
  all.push_back({QStringLiteral("lobby"), lobbyPicture(dpr)});
  return all;
}

}  // namespace art
