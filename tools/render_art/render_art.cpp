// Writes every board picture as PNG into a folder, at 1x and 2x, plus previews of a board in
// play composed by the geometry tables, so the art can be looked at outside the program; or the
// program's icon at the usual sizes, laid out as an icon theme's folders.
//   render-art OUTPUT_FOLDER
//   render-art --icons OUTPUT_FOLDER     (OUTPUT_FOLDER/NxN/apps/rellodan.png)
#include "window/art/app_icon.h"
#include "window/art/art.h"
#include "window/art/board_scene.h"
#include "window/board_geometry.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

// Pawns spread over start areas, track, home columns and goals, with two blocks, a capture
// square shared by two seats, and seat 1 choosing a move.
art::BoardScene sampleScene() {
  art::BoardScene scene;
  scene.positions = {{
      {0, 30, 30, 97},  // seat 1: a block on a vertical square, one pawn home
      {0, 0, 12, 12},   // seat 2: a block on a safe horizontal square
      {54, 79, 98, 0},  // seat 3: track, home column, goal
      {0, 22, 44, 93},  // seat 4: entry square, track, home column
  }};
  scene.seatToMove = 1;
  scene.dice = {6, 3};
  scene.dicePlaces = {QPoint{geometry::kRolledDie1Left, geometry::kRolledDiceTop + 4},
                      QPoint{geometry::kRolledDie2Left, geometry::kRolledDiceTop + 19}};
  scene.bonuses = {20, 10, 0, 0, 20, 0, 10, 0};
  scene.markers = {{1, 36}, {1, 39}, {1, 49}, {1, 97}};
  return scene;
}

// Every pawn of every seat on every square in turn would overlap; instead one pawn per square,
// seat by seat, shows each square's place.
art::BoardScene everySquareScene(int firstSquare) {
  art::BoardScene scene;
  for (int seat = 1; seat <= geometry::kSeatCount; ++seat) {
    for (int pawn = 1; pawn <= geometry::kPawnCount; ++pawn) {
      const int square = firstSquare + (seat - 1) * geometry::kPawnCount + pawn - 1;
      scene.positions[seat - 1][pawn - 1] = square <= geometry::kLastColumnSquare ? square : 0;
    }
  }
  return scene;
}

bool writeScene(const QString& path, const art::BoardScene& scene, qreal dpr) {
  const QSize size = geometry::kBoardSize + QSize(2, 2);
  QImage image(size * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::black);
  QPainter painter(&image);
  art::paintScene(painter, scene, dpr);
  painter.end();
  return image.save(path);
}

bool writeIcons(const QDir& folder) {
  bool ok = true;
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const QString apps = QStringLiteral("%1x%1/apps").arg(size);
    ok &= folder.mkpath(apps) &&
          art::appIcon(size).save(folder.filePath(apps + QStringLiteral("/rellodan.png")));
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);
  const bool icons = argc == 3 && QByteArray(argv[1]) == "--icons";
  if (argc != 2 && !icons) {
    err << "usage: render-art [--icons] OUTPUT_FOLDER\n";
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[argc - 1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    err << "cannot create " << folder.path() << "\n";
    return 1;
  }
  if (icons) {
    if (writeIcons(folder)) return 0;
    err << "could not write the icons into " << folder.path() << "\n";
    return 1;
  }
  bool ok = true;
  for (const qreal dpr : {1.0, 2.0}) {
    const QString suffix = dpr == 1.0 ? QString() : QStringLiteral("@2x");
    for (const art::NamedPicture& picture : art::allPictures(dpr)) {
      ok &= picture.pixmap.save(folder.filePath(picture.name + suffix + QStringLiteral(".png")));
    }
    ok &= writeScene(folder.filePath(QStringLiteral("preview") + suffix + QStringLiteral(".png")),
                     sampleScene(), dpr);
  }
  for (int first = 1; first <= geometry::kLastColumnSquare; first += 16) {
    ok &= writeScene(
        folder.filePath(QStringLiteral("squares_%1.png").arg(first, 2, 10, QLatin1Char('0'))),
        everySquareScene(first), 1.0);
  }
  if (!ok) {
    err << "could not write every picture into " << folder.path() << "\n";
    return 1;
  }
  return 0;
}
