#include "window/art/art.h"

#include "window/art/board_art.h"
#include "window/art/canvas.h"
#include "window/art/piece_art.h"
#include "window/art/plate_art.h"
#include "window/board_geometry.h"

#include <QCoreApplication>
#include <QHash>

namespace art {

namespace {

QHash<QString, QPixmap>& cache() {
  static QHash<QString, QPixmap> pictures;
  return pictures;
}

void dropCache() { cache().clear(); }

// Draws a picture once per name and ratio; the pixmaps go before the application does.
QPixmap cached(const QString& name, QSize size, qreal dpr, const PaintFunction& paint) {
  static const bool cleanupAdded = [] {
    qAddPostRoutine(dropCache);
    return true;
  }();
  Q_UNUSED(cleanupAdded);
  const QString key = name + QLatin1Char('@') + QString::number(dpr, 'f', 3);
  auto found = cache().constFind(key);
  if (found != cache().constEnd()) return *found;
  const QPixmap pixmap = paintPixmap(size, dpr, paint);
  cache().insert(key, pixmap);
  return pixmap;
}

QString numbered(const char* name, int n) {
  return QLatin1String(name) + QString::number(n);
}

}  // namespace

QPixmap board(qreal dpr) {
  return cached(QStringLiteral("board"), geometry::kBoardSize, dpr, paintBoard);
}

QPixmap pawn(int seat, qreal dpr) {
  return cached(numbered("pawn", seat), geometry::kPawnSize, dpr,
                [seat](QPainter& p) { paintPawn(p, seat); });
}

QPixmap die(int face, qreal dpr) {
  return cached(numbered("die", face), geometry::kDieSize, dpr,
                [face](QPainter& p) { paintDie(p, face); });
}

QPixmap marker(int seat, MarkerShape shape, qreal dpr) {
  const bool wide = shape == MarkerShape::Wide;
  return cached(numbered(wide ? "marker_wide" : "marker_tall", seat),
                wide ? geometry::kWideMarkerSize : geometry::kTallMarkerSize, dpr,
                [seat, wide](QPainter& p) { paintMarker(p, seat, wide); });
}

QPixmap token(Token kind, qreal dpr) {
  const bool capture = kind == Token::Capture;
  return cached(capture ? QStringLiteral("token_capture") : QStringLiteral("token_home"),
                geometry::kTokenSize, dpr, [capture](QPainter& p) {
                  paintToken(p, capture ? QStringLiteral("+20") : QStringLiteral("+10"), capture);
                });
}

QPixmap notPlaying(qreal dpr) {
  return cached(QStringLiteral("not_playing"), geometry::kNotPlayingSize, dpr, paintNotPlaying);
}

QPixmap winner(qreal dpr) {
  return cached(QStringLiteral("winner"), geometry::kWinnerSize, dpr, paintWinner);
}

QPixmap button(Button kind, qreal dpr) {
  struct Look {
    const char* name;
    QString text;
    QColor colour;
  };
  const Look look = [kind]() -> Look {
    switch (kind) {
      case Button::Pass: return {"button_pass", QStringLiteral("PASS"), QColor(0xe0, 0x7b, 0x1f)};
      case Button::StartGame:
        return {"button_start", QStringLiteral("START\nGAME"), QColor(0x2f, 0x9a, 0x3e)};
      case Button::Ok: return {"button_ok", QStringLiteral("OK"), QColor(0x2f, 0x6f, 0xc0)};
      case Button::Yes: return {"button_yes", QStringLiteral("YES"), QColor(0x2f, 0x9a, 0x3e)};
      case Button::No: return {"button_no", QStringLiteral("NO"), QColor(0xc8, 0x32, 0x2b)};
    }
    Q_UNREACHABLE();
  }();
  const bool start = kind == Button::StartGame;
  const QSize size = start ? geometry::kStartButton.size() : geometry::kPanelButtonSize;
  return cached(QLatin1String(look.name), size, dpr, [look, size, start](QPainter& p) {
    drawButton(p, QRectF(QPointF(0, 0), size), look.colour, look.text, start ? 17 : 13);
  });
}

QPixmap eyes(qreal dpr) {
  return cached(QStringLiteral("eyes"), geometry::kEyesSize, dpr, paintEyes);
}

QPixmap turnFrame(int seat, qreal dpr) {
  return cached(numbered("turn_frame", seat), geometry::kTurnFrameSize, dpr,
                [seat](QPainter& p) { paintTurnFrame(p, seat); });
}

QPixmap warning(int frame, qreal dpr) {
  return cached(numbered("warning", frame), geometry::kWarningSize, dpr,
                [frame](QPainter& p) { paintWarning(p, frame == 0); });
}

QPixmap errorPanel(qreal dpr) {
  return cached(QStringLiteral("error_panel"), geometry::kErrorPanel.size(), dpr,
                paintErrorPanel);
}

QPixmap tickBox(bool ticked, qreal dpr) {
  return cached(ticked ? QStringLiteral("box_ticked") : QStringLiteral("box_unticked"),
                kTickBoxSize, dpr, [ticked](QPainter& p) { paintTickBox(p, ticked); });
}

QPixmap progressBar(int seat, qreal dpr) {
  return cached(numbered("progress", seat),
                QSize(geometry::kProgressFullWidth, geometry::kProgressHeight), dpr,
                [seat](QPainter& p) { paintProgressBar(p, seat); });
}

std::vector<NamedPicture> allPictures(qreal dpr) {
  std::vector<NamedPicture> all{{QStringLiteral("board"), board(dpr)}};
  for (int seat = 1; seat <= geometry::kSeatCount; ++seat) {
    all.push_back({numbered("pawn", seat), pawn(seat, dpr)});
    all.push_back({numbered("marker_wide", seat), marker(seat, MarkerShape::Wide, dpr)});
    all.push_back({numbered("marker_tall", seat), marker(seat, MarkerShape::Tall, dpr)});
    all.push_back({numbered("turn_frame", seat), turnFrame(seat, dpr)});
    all.push_back({numbered("progress", seat), progressBar(seat, dpr)});
  }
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
  all.push_back({QStringLiteral("warning0"), warning(0, dpr)});
  all.push_back({QStringLiteral("warning1"), warning(1, dpr)});
  all.push_back({QStringLiteral("error_panel"), errorPanel(dpr)});
  all.push_back({QStringLiteral("box_unticked"), tickBox(false, dpr)});
  all.push_back({QStringLiteral("box_ticked"), tickBox(true, dpr)});
  return all;
}

}  // namespace art
