/*
 * Drives a shown ChatPane as a user would: how each appended line is formatted, the scroll lock,
 * link clicks, copying, text size and clearing. The fixture shows the pane at a fixed size and
 * waits until it is exposed, because cursor rectangles and mouse events need a laid-out viewport.
 * Opened links go to a recording callback instead of the desktop. pointOf turns document positions
 * into click points, so the tests can aim at single characters.
 */
#include "chat/chat_pane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct TextRun {
  QString text;
  bool bold;
  QColor colour;
};

// Each fragment is a run of one character format, so a line that is bold up to its colon gives
// exactly two runs.
std::vector<TextRun> runsOf(const QTextBlock& block) {
  std::vector<TextRun> runs;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    runs.push_back({fragment.text(), fragment.charFormat().fontWeight() == QFont::Bold,
                    fragment.charFormat().foreground().color()});
  }
  return runs;
}

class ChatPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed size keeps character positions stable and makes the 100 lines below overflow, so the
    // scroll bar gets a maximum above zero.
    pane.resize(243, 214);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.setLinkOpener([this](const QUrl& url) { opened.push_back(url); });
  }

  // The middle of the character at a document position, in viewport coordinates.
  QPoint pointOf(int position) {
    // Halfway between the caret before and after the character lies inside its glyph, so a hit
    // test picks that character and not a neighbour.
    QTextCursor at(pane.document());
    at.setPosition(position);
    const QRect left = pane.cursorRect(at);
    at.setPosition(position + 1);
    const QRect right = pane.cursorRect(at);
    return QPoint((left.x() + right.x()) / 2, left.center().y());
  }

  ChatPane pane;
  std::vector<QUrl> opened;
};

TEST_F(ChatPaneTest, LinesAreBoldUpToTheFirstColon) {
  const QColor ann(0x12, 0x34, 0x56);
  // Only the text up to and including the first colon is bold, so the later colons in "time:
  // 10:30" stay plain.
  pane.addlinetochat("Ann chats: time: 10:30", ann);
  pane.addlinetochat("Ann waves", Qt::blue);
  pane.addlinetochat(":", Qt::red);

  const QTextBlock first = pane.document()->firstBlock();
  const std::vector<TextRun> chat = runsOf(first);
  ASSERT_EQ(chat.size(), 2u);
  EXPECT_EQ(chat[0].text, "Ann chats:");
  EXPECT_TRUE(chat[0].bold);
  EXPECT_EQ(chat[1].text, " time: 10:30");
  EXPECT_FALSE(chat[1].bold);
  EXPECT_EQ(chat[0].colour, ann);
  EXPECT_EQ(chat[1].colour, ann);

  const std::vector<TextRun> action = runsOf(first.next());
  ASSERT_EQ(action.size(), 1u);
  EXPECT_EQ(action[0].text, "Ann waves");
  EXPECT_FALSE(action[0].bold);
  EXPECT_EQ(action[0].colour, QColor(Qt::blue));

  const std::vector<TextRun> colonOnly = runsOf(first.next().next());
  ASSERT_EQ(colonOnly.size(), 1u);
  EXPECT_TRUE(colonOnly[0].bold);
  // Every added line ends in a newline, so the plain text ends with one as well.
  EXPECT_EQ(pane.toPlainText(), "Ann chats: time: 10:30\nAnn waves\n:\n");
}

TEST_F(ChatPaneTest, ScrollOffKeepsTheViewAndTheCaret) {
  for (int i = 0; i < 100; ++i) pane.addlinetochat(QStringLiteral("line %1").arg(i), Qt::black);
  QScrollBar* bar = pane.verticalScrollBar();
  EXPECT_GT(bar->maximum(), 0);
  EXPECT_EQ(bar->value(), bar->maximum());  // follows new lines while scrolling is on

  QTextCursor caret(pane.document());
  // Selects positions 20 to 25, so the test can check later that the scroll lock leaves the user's
  // selection alone.
  caret.setPosition(20);
  caret.setPosition(25, QTextCursor::KeepAnchor);
  pane.setTextCursor(caret);
  // Scrolls away from the bottom, so a view that kept following new lines would show up as a
  // changed value.
  bar->setValue(bar->maximum() / 3);
  const int view = bar->value();

  pane.setScrollOff(true);
  for (int i = 0; i < 30; ++i) pane.addlinetochat("more: text", Qt::black);
  EXPECT_EQ(bar->value(), view);
  EXPECT_EQ(pane.textCursor().anchor(), 20);
  EXPECT_EQ(pane.textCursor().position(), 25);

  // With the lock off, the next line brings the view back to the bottom and the selection is gone.
  pane.setScrollOff(false);
  pane.addlinetochat("last", Qt::black);
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_FALSE(pane.textCursor().hasSelection());
}

TEST_F(ChatPaneTest, ALeftClickOnALinkSelectsAndOpensIt) {
  pane.addlinetochat("Bob chats: see (www.Example.com/x).", Qt::black);
  pane.addlinetochat("mailto:ann@example.com", Qt::black);
  const int linkStart = static_cast<int>(QString("Bob chats: see (").size());
  QWidget* viewport = pane.viewport();
  // Every click on the pane asks for the entry's focus, even a right click or a click that opens
  // nothing; this gives the count of 2 below.
  QSignalSpy focus(&pane, &ChatPane::entryFocusWanted);

  QTest::mouseMove(viewport, pointOf(linkStart + 3));
  EXPECT_EQ(viewport->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseMove(viewport, pointOf(2));
  EXPECT_EQ(viewport->cursor().shape(), Qt::IBeamCursor);

  // Other buttons and words outside the link open nothing.
  QTest::mouseClick(viewport, Qt::RightButton, {}, pointOf(linkStart + 3));
  QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOf(2));
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(focus.count(), 2);

  QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOf(linkStart + 5));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("http://www.Example.com/x"));
  EXPECT_EQ(pane.textCursor().selectedText(), "www.Example.com/x");
  EXPECT_EQ(focus.count(), 3);

  // The second line starts at its block's position. Ten characters in lands inside the mail
  // address.
  const int mailStart = pane.document()->firstBlock().next().position();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOf(mailStart + 10));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], QUrl("mailto:ann@example.com"));
}

TEST_F(ChatPaneTest, CopiesPlainTextClearsAndSizes) {
  pane.addlinetochat("Ann chats: one", Qt::red);
  pane.addlinetochat("two", Qt::red);
  pane.selectAll();
  QTest::keyClick(&pane, Qt::Key_C, Qt::ControlModifier);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->text(), "Ann chats: one\ntwo\n");
  EXPECT_FALSE(copied->hasHtml());

  EXPECT_EQ(pane.textSize(), 8);
  pane.setTextSize(12);
  EXPECT_EQ(pane.textSize(), 12);
  EXPECT_EQ(pane.document()->defaultFont().pointSize(), 12);

  QSignalSpy focus(&pane, &ChatPane::entryFocusWanted);
  pane.clearChat();
  EXPECT_TRUE(pane.document()->isEmpty());
  EXPECT_EQ(focus.count(), 1);
  EXPECT_EQ(pane.document()->documentMargin(), 5);
}

}  // namespace
