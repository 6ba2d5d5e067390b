// Drawing speed of the whole board area as the window shows it: one full repaint of the board
// widget with every widget on it, one move notice taken into the view and drawn, and one frame
// of a pawn sliding while the guidance glows.
#include "window/board_geometry.h"
#include "window/board_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// A game in full swing with every kind of widget showing: pawns out and home, a block, dice,
// all bonus tokens, the twelve markers, a pass button, eyes, plates, team labels, a warning and
// the refusal panel.
void fillBoard(BoardWidget& board) {
  play::GameBoard& model = board.model();
  model.setOwnSlot(1);
  for (int seat = 1; seat <= 4; ++seat)
    model.setCaption(seat, QStringLiteral("Player %1").arg(seat));
  model.setHosting(true);
  model.startthegame("Ann+1+1+1+1+t+f+1+3+1+");
  const char* moves[] = {"1+1+1+9+8+",   "1+1+2+9+8+",   "1+1+3+97+71+", "2+1+1+44+13+",
                         "2+1+2+52+34+", "3+1+1+60+12+", "3+1+2+3+47+",  "3+1+3+78+66+"};
  for (const char* move : moves) model.movehim(std::string(move) + "0+0+0+0+0+0+0+0+f+");
  model.getnextplayer("1+1+");
  model.hisdice("1+2+5+5+5+5+1+");
  model.movehim("1+4+4+30+40+20+20+20+10+10+10+5+5+t+");
  play::BoardView& view = model.view();
  for (int n = 1; n <= play::kMarkers; ++n) {
    view.marker(n) = {true, geometry::markerRect(1, 10 + n), 1, 1};
  }
  for (int seat = 1; seat <= 4; ++seat) {
    view.seat(seat).eyes = true;
    view.seat(seat).winner = seat == 2;
    view.seat(seat).progressWidth = 30 * seat;
  }
  view.seat(3).notPlaying = true;
  view.error = {true, QStringLiteral("That is not a valid move.")};
  model.warning("1+1+2+");
  model.changed();
}

void BM_FullBoardRepaint(benchmark::State& state) {
  BoardWidget board;
  fillBoard(board);
  QImage image(board.size(), QImage::Format_ARGB32_Premultiplied);
  board.render(&image);  // the first paint draws the pictures into the cache
  for (auto _ : state) {
    QPainter painter(&image);
    board.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FullBoardRepaint)->Unit(benchmark::kMicrosecond);

void BM_MoveNoticeDrawn(benchmark::State& state) {
  BoardWidget board;
  fillBoard(board);
  QImage image(board.size(), QImage::Format_ARGB32_Premultiplied);
  board.render(&image);
  int square = 1;
  for (auto _ : state) {
    square = square % 60 + 1;
    board.model().movehim("4+4+1+" + std::to_string(square) + "+9+0+0+0+0+0+0+0+0+f+");
    QPainter painter(&image);
    board.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_MoveNoticeDrawn)->Unit(benchmark::kMicrosecond);

// A frame while a pawn slides: the animation timer's due ticks taken, then the board drawn. The
// own seat may move, so its movable pawns glow as well.
void BM_FrameMidSlide(benchmark::State& state) {
  BoardWidget board;
  fillBoard(board);
  board.model().view().error.visible = false;
  QImage image(board.size(), QImage::Format_ARGB32_Premultiplied);
  board.render(&image);
  int square = 30;
  for (auto _ : state) {
    if (!board.animating()) {
      square = square == 30 ? 60 : 30;  // a long slide there, a flight back
      board.model().movehim("4+4+1+" + std::to_string(square) + "+9+0+0+0+0+0+0+0+0+t+");
    }
    QCoreApplication::processEvents();
    QPainter painter(&image);
    board.render(&painter);
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_FrameMidSlide)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
