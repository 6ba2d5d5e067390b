// Drawing speed of the board art: the board picture from scratch, and a whole board in play
// (board, sixteen pawns, two dice, markers and tokens) composed from the cached pictures.
#include "widgets/canvas.h"
#include "window/art/art.h"
#include "window/art/board_art.h"
#include "window/art/board_scene.h"
#include "window/board_geometry.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

void BM_DrawBoardPicture(benchmark::State& state) {
  const qreal dpr = static_cast<qreal>(state.range(0));
  for (auto _ : state) {
    QImage image = art::paintImage(geometry::kBoardSize, dpr, art::paintBoard);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawBoardPicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

art::BoardScene busyScene() {
  art::BoardScene scene;
  scene.positions = {{{0, 30, 30, 97}, {0, 12, 12, 40}, {54, 79, 98, 0}, {0, 22, 44, 93}}};
  scene.seatToMove = 1;
  scene.dice = {6, 3};
  scene.dicePlaces = {QPoint{201, 210}, QPoint{235, 222}};
  scene.bonuses = {20, 10, 6, 6, 20, 0, 10, 0};
  scene.markers = {{1, 36}, {1, 39}, {1, 45}, {1, 97}};
  return scene;
}

void BM_ComposedBoardPaint(benchmark::State& state) {
  const qreal dpr = static_cast<qreal>(state.range(0));
  const art::BoardScene scene = busyScene();
  QImage image(geometry::kBoardSize * dpr, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  {
    QPainter warmUp(&image);  // the first paint draws the pictures into the cache
    art::paintScene(warmUp, scene, dpr);
  }
  for (auto _ : state) {
    QPainter painter(&image);
    art::paintScene(painter, scene, dpr);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_ComposedBoardPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);  // fonts for the words on the board
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
