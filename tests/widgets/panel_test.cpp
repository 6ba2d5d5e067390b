/*
 * Checks a Panel against a table of looks. Each case compares the contents margins, then lays one
 * widget out in a zero-margin column and expects it to fill the panel minus those margins. It then
 * grabs the panel with that widget hidden and samples three pixels: one on the edge, one off it
 * and the centre, which must both be ground.
 */
#include "widgets/panel.h"

#include <QImage>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

const QColor kGround(0xf4, 0xed, 0xe1);
const QColor kEdge(0x60, 0x5c, 0x8d);

// The edge is drawn where the look puts it, and a layout on the panel keeps inside it.
TEST(Panel, DrawsItsEdgeAndKeepsALayoutInsideIt) {
  struct Case {
    const char* name;
    Panel::Look look;
    QMargins margins;
    QPoint onEdge;
    QPoint offEdge;
  };
  // On a 100×60 panel the right-only edge with margin 1 covers column 99, so (99, 30) is edge
  // while (0, 0) stays ground.
  const Case cases[] = {
      {"all around", {kGround, kEdge, 2, 4}, QMargins(2, 2, 2, 2), QPoint(50, 0), QPoint(50, 3)},
      {"right only",
       {kGround, kEdge, 1, 0, Panel::Edge::RightSide},
       QMargins(0, 0, 1, 0),
       QPoint(99, 30),
       QPoint(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel panel(c.look, nullptr);
    panel.resize(100, 60);
    EXPECT_EQ(panel.contentsMargins(), c.margins);

    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* inside = new QWidget(&panel);
    column->addWidget(inside);
    column->activate();
    EXPECT_EQ(inside->geometry(), panel.rect().marginsRemoved(c.margins));

    inside->hide();  // the panel's own pixels only
    const QImage picture = panel.grab().toImage();
    EXPECT_EQ(picture.pixelColor(c.onEdge), kEdge);
    EXPECT_EQ(picture.pixelColor(c.offEdge), kGround);
    EXPECT_EQ(picture.pixelColor(50, 30), kGround);
  }
}

}  // namespace
