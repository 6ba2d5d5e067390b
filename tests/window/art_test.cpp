/*
 * Checks the pictures the art module draws: their logical sizes, device pixel ratios and caching,
 * and the seat colours on pawns, markers and turn frames. It also checks that the board picture is
 * coloured where the geometry tables put entries, safe squares and home columns, and that a
 * painted scene places its pawns. Colour checks accept a hue within 15 degrees of the seat's base
 * colour, and use value and saturation thresholds for neutral and cream squares.
 */
#include "window/art/art.h"
#include "host/board.h"
#include "widgets/palette.h"
#include "window/art/board_scene.h"
#include "window/board_geometry.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

using namespace geometry;

namespace {

bool anyPixelVisible(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return true;
    }
  }
  return false;
}

// Hue distance in degrees, so a picture can be checked for its seat's colour.
int hueDistance(const QColor& a, const QColor& b) {
  // The modulo and min wrap around the colour circle: hues 350 and 10 give 340, then min(340, 20)
  // = 20.
  const int d = std::abs(a.hsvHue() - b.hsvHue()) % 360;
  return std::min(d, 360 - d);
}

// At ratio 1 image pixels equal logical board coordinates, so geometry points index the image
// directly.
QColor boardPixel(QPoint at) { return art::board(1).toImage().pixelColor(at); }

}  // namespace

TEST(Art, EveryPictureHasItsSizeAtEveryPixelRatio) {
  const std::map<QString, QSize> expected{
      {"board", {504, 504}},       {"pawn3", {16, 23}},         {"die0", {32, 32}},
      {"die6", {32, 32}},          {"marker_wide2", {51, 22}},  {"marker_tall4", {22, 51}},
      {"token_capture", {32, 28}}, {"token_home", {32, 28}},    {"not_playing", {49, 31}},
      {"winner", {133, 77}},       {"button_pass", {51, 34}},   {"button_start", {108, 52}},
      {"button_ok", {51, 34}},     {"button_yes", {51, 34}},    {"button_no", {51, 34}},
      {"eyes", {37, 17}},          {"turn_frame1", {171, 169}}, {"warning0", {100, 12}},
      {"warning1", {100, 12}},     {"error_panel", {353, 97}},  {"box_ticked", {36, 34}},
      {"box_unticked", {36, 34}},  {"progress2", {150, 17}},    {"title", {244, 42}},
      {"lobby", {400, 339}},
  };
  for (const qreal dpr : {1.0, 2.0}) {
    const auto pictures = art::allPictures(dpr);
    // With four seats the count is 1 + 5 × 4 + 7 + 17 = 45.
    EXPECT_EQ(pictures.size(), 45u);  // board, 5 per seat, 7 dice, 17 others
    for (const art::NamedPicture& picture : pictures) {
      EXPECT_EQ(picture.pixmap.devicePixelRatio(), dpr) << picture.name.toStdString();
      // Device pixels are the logical size times the ratio, so the 504×504 board is 1008×1008 at
      // ratio 2.
      EXPECT_EQ(picture.pixmap.size(), picture.pixmap.deviceIndependentSize().toSize() * dpr);
      const auto size = expected.find(picture.name);
      // Names missing from the map get only the ratio and visibility checks.
      if (size != expected.end()) {
        EXPECT_EQ(picture.pixmap.deviceIndependentSize().toSize(), size->second)
            << picture.name.toStdString();
      }
      // Only the empty die face is blank.
      EXPECT_EQ(anyPixelVisible(picture.pixmap.toImage()), picture.name != "die0")
          << picture.name.toStdString();
    }
  }
}

TEST(Art, PicturesAreCachedPerPixelRatio) {
  // Equal cache keys mean the second call returned the stored pixmap instead of drawing again;
  // another seat at the same ratio has its own picture.
  EXPECT_EQ(art::pawn(2, 1).cacheKey(), art::pawn(2, 1).cacheKey());
  EXPECT_NE(art::pawn(2, 1).cacheKey(), art::pawn(3, 1).cacheKey());
  EXPECT_EQ(art::board(2).size(), QSize(1008, 1008));
  // A fractional ratio is drawn at its own size: 504 × 1.5 = 756.
  EXPECT_EQ(art::board(1.5).size(), QSize(756, 756));
}

TEST(Art, PawnsMarkersAndFramesWearTheirSeatColour) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    const QColor base = art::seatColours(seat).base;
    // These sample points lie inside the 16×23 pawn, inside the 51×22 wide marker, and near the
    // top middle of the 171-wide turn frame.
    const QColor pawnBody = art::pawn(seat, 1).toImage().pixelColor(7, 16);
    EXPECT_LE(hueDistance(pawnBody, base), 15) << "seat " << seat;
    const QColor markerBody =
        art::marker(seat, art::MarkerShape::Wide, 1).toImage().pixelColor(20, 11);
    EXPECT_LE(hueDistance(markerBody, base), 15) << "seat " << seat;
    const QColor frame = art::turnFrame(seat, 1).toImage().pixelColor(85, 4);
    EXPECT_LE(hueDistance(frame, base), 15) << "seat " << seat;
  }
}

// The board is drawn from the tables: entry diamonds and home columns in the seat's colour,
// the other safe squares neutral, and plain squares cream.
TEST(Art, BoardShowsEntriesSafeSquaresAndHomeColumnsWhereTheTablesPutThem) {
  for (int seat = 1; seat <= kSeatCount; ++seat) {
    const QColor base = art::seatColours(seat).base;
    EXPECT_LE(hueDistance(boardPixel(squareRect(host::entrySquare(seat)).center()), base), 15)
        << "seat " << seat;
    // 72, 86, 79 and 93 are the middle squares of the home runs 69–75, 83–89, 76–82 and 90–96, so
    // seat 2's column is 83–89 and seat 3's is 76–82.
    const int homeSquare = std::array{72, 86, 79, 93}[seat - 1];  // mid home column
    EXPECT_LE(hueDistance(boardPixel(squareRect(homeSquare).center()), base), 15)
        << "seat " << seat;
    // The start disc sits under the start spots.
    EXPECT_LE(hueDistance(boardPixel(startDiscCentre(seat) + QPoint(0, 14)), base), 15)
        << "seat " << seat;
  }
  // Square 12 serves as a neutral safe square: low saturation and a value under 200 set it apart
  // from the cream of square 30, whose value is above 220.
  const QColor neutralSafe = boardPixel(squareRect(12).center());
  EXPECT_LT(neutralSafe.hsvSaturation(), 80);
  EXPECT_LT(neutralSafe.value(), 200);
  const QColor plain = boardPixel(squareRect(30).center());
  EXPECT_GT(plain.value(), 220);
  EXPECT_LT(plain.hsvSaturation(), 40);
}

TEST(Art, SceneDrawsPawnsAtTheirPlaces) {
  art::BoardScene scene;
  // Index 1 is seat 2: pawns 1 and 2 share square 30, and pawns 3 and 4 stay at position 0, the
  // start.
  scene.positions[1] = {30, 30, 0, 0};  // seat 2: a block on a cream square
  QImage image(kBoardSize + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
  // Black has no hue, so a green reading can only come from painted pixels.
  image.fill(Qt::black);
  QPainter painter(&image);
  art::paintScene(painter, scene, 1);
  painter.end();
  const QColor green = art::seatColours(2).base;
  const auto pawnAt = [&](QPoint place) { return image.pixelColor(place + QPoint(7, 16)); };
  EXPECT_LE(hueDistance(pawnAt(squarePlace(30)), green), 15);
  EXPECT_LE(hueDistance(pawnAt(blockPlace(30)), green), 15);
  // The same point on the bare board is cream, so the green found above comes from the pawn.
  EXPECT_GT(boardPixel(squarePlace(30) + QPoint(7, 16)).value(), 220);  // cream without it
  const auto places = placeWithBlocks(2, scene.positions[1]);
  // placeWithBlocks puts the second pawn of the pair at the block place, where the scene was just
  // seen to draw it.
  EXPECT_EQ(places[1], blockPlace(30));
}
