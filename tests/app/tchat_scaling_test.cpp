// The main window's board area and the column beside it grow with the window; the chat takes
// the rest of the room; the window never gets smaller than designed.
#include "app/tchat.h"
#include "app/test_windows.h"
#include "app/window_geometry.h"
#include "chat/chat_entry.h"
#include "chat/chat_pane.h"
#include "chat/phrase_buttons.h"
#include "support/scaled_rect.h"
#include "window/board_widget.h"

#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QRect place(const QWidget* widget) { return widget->geometry(); }

TEST(TchatScaling, TheBoardAreaAndItsColumnScaleAndTheChatTakesTheRest) {
  TestWindows windows({"Ann"}, 0);
  Tchat& chat = windows.chat();
  chat.show();
  struct Case {
    QSize frame;
    qreal scale;
  };
  // 1.6 times the height; the width allows a little more, which the chat takes.
  for (const Case& c : {Case{{771, 562}, 1.0}, Case{{1250, 899}, 899.0 / 562}}) {
    SCOPED_TRACE(c.scale);
    setGeometryOfFrame(&chat, QRect(QPoint(10, 10), c.frame));
    ASSERT_EQ(chat.frameGeometry().size(), c.frame);
    EXPECT_DOUBLE_EQ(chat.board()->scale(), c.scale);

    // The board area, anchored at the top left.
    EXPECT_TRUE(isScaled(place(chat.board()), QRect(4, 2, 756, 512), c.scale));
    const auto* theboard = chat.findChild<QWidget*>("panel_theboard");
    EXPECT_TRUE(isScaled(place(theboard), QRect(4, 4, 505, 505), c.scale));
    EXPECT_TRUE(
        isScaled(place(chat.findChild<QWidget*>("piece_32")), QRect(361, 102, 16, 23), c.scale));
    EXPECT_TRUE(isScaled(place(chat.findChild<QWidget*>("panel_bottakeover")),
                         QRect(68, 195, 353, 97), c.scale));

    // The column beside it: labels, texts and buttons at their scaled places and sizes.
    const auto* status = chat.findChild<QLabel*>("label_status");
    EXPECT_TRUE(isScaled(place(status), QRect(511, 232, 240, 19), c.scale));
    EXPECT_EQ(status->font().pixelSize(), qRound(13 * c.scale));
    EXPECT_TRUE(isScaled(place(chat.phraseButtons()), QRect(512, 252, 239, 19), c.scale));
    EXPECT_TRUE(isScaled(place(chat.phraseButtons()->button(9)), QRect(214, 0, 25, 19), c.scale));
    EXPECT_EQ(chat.findChild<QWidget*>("Image2")->pos(), QPoint(qRound(510 * c.scale), 0));

    // The chat starts where the column puts it and runs to the client area's edges.
    const QRect client = chat.centralWidget()->rect();
    const QRect pane = place(chat.mainchat());
    const QRect entry = place(chat.mychat());
    EXPECT_NEAR(pane.left(), 511 * c.scale, 1);
    EXPECT_NEAR(pane.top(), 272 * c.scale, 1);
    EXPECT_NEAR(client.right() - pane.right(), 9 * c.scale, 1);
    EXPECT_NEAR(entry.top() - pane.bottom(), 1 * c.scale, 1.5);
    EXPECT_NEAR(client.bottom() - entry.bottom(), 3 * c.scale, 1.5);
    EXPECT_NEAR(entry.height(), 22 * c.scale, 1);
    EXPECT_GT(pane.height(), 0);
  }
}

TEST(TchatScaling, TheWindowNeverGetsSmallerThanDesigned) {
  TestWindows windows({"Ann"}, 0);
  Tchat& chat = windows.chat();
  chat.show();
  setGeometryOfFrame(&chat, QRect(10, 10, 500, 300));
  EXPECT_EQ(chat.frameGeometry().size(), QSize(771, 562));
  setGeometryOfFrame(&chat, QRect(10, 10, 900, 400));
  EXPECT_EQ(chat.frameGeometry().size(), QSize(900, 562));
  EXPECT_DOUBLE_EQ(chat.board()->scale(), 1.0);
}

}  // namespace
