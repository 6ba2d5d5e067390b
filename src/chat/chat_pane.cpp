/*
 * A read-only chat pane that appends each message as its own paragraph and opens links on a left
 * click. On each insertion it either keeps the caret and scroll position while scroll-off is set,
 * or follows the new line to the bottom. Links are found by hit-testing the pointer into a
 * document position, then searching that block's text with linkAt. Clicks and clearing ask for the
 * focus to go back to the chat entry through entryFocusWanted.
 */
#include "chat/chat_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>

namespace {

const QColor kBackground(233, 233, 214);
constexpr int kInnerBorder = 5;
constexpr int kInitialTextSize = 8;

}  // namespace

ChatPane::ChatPane(QWidget* parent)
    : QTextEdit(parent), openLink_([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
  setObjectName(QStringLiteral("mainchat"));
  setReadOnly(true);
  // The pane only grows; an undo history of it would only cost memory.
  setUndoRedoEnabled(false);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, kBackground);
  setPalette(colours);
  document()->setDocumentMargin(kInnerBorder);
  // Mouse tracking delivers moves without a button held, so the pointer can change over links.
  viewport()->setMouseTracking(true);
  setTextSize(kInitialTextSize);
}

void ChatPane::addlinetochat(const QString& text, const QColor& colour) {
  // The view and the caret are recorded before the insertion, which moves them.
  const int firstVisible = verticalScrollBar()->value();
  const int caretAnchor = textCursor().anchor();
  const int caretPosition = textCursor().position();

  // With no colon indexOf gives -1, so left(0) is empty and the whole line is normal weight;
  // "name: hi" shows "name:" in bold and " hi" plainly.
  const qsizetype colon = text.indexOf(u':');
  QTextCharFormat format;
  format.setForeground(colour);
  QTextCursor end(document());
  end.movePosition(QTextCursor::End);
  // One edit block makes the three insertions a single change to the document.
  end.beginEditBlock();
  format.setFontWeight(QFont::Bold);
  end.insertText(text.left(colon + 1), format);
  format.setFontWeight(QFont::Normal);
  end.insertText(text.mid(colon + 1), format);
  // Every line ends with its own new block, so the next line starts a fresh paragraph.
  end.insertBlock(QTextBlockFormat(), format);
  end.endEditBlock();

  if (scrollOff_) {
    // Putting the caret back scrolls to it; the view is set afterwards.
    QTextCursor caret(document());
    caret.setPosition(caretAnchor);
    caret.setPosition(caretPosition, QTextCursor::KeepAnchor);
    setTextCursor(caret);
    verticalScrollBar()->setValue(firstVisible);
  } else {
    // With scroll-off unset, the caret and the view follow the newest line to the bottom.
    setTextCursor(end);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
  }
}

void ChatPane::setTextSize(int points) {
  QFont pointSize = font();
  pointSize.setPointSize(points);
  setFont(pointSize);
}

int ChatPane::textSize() const { return font().pointSize(); }

void ChatPane::clearChat() {
  clear();
  emit entryFocusWanted();
}

void ChatPane::copySelection() const {
  QGuiApplication::clipboard()->setText(textCursor().selection().toPlainText());
}

void ChatPane::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    // The event is handled here instead of by QTextEdit, so only plain text reaches the clipboard.
    copySelection();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

std::optional<LinkSpan> ChatPane::linkAtPoint(const QPoint& point) const {
  // Viewport coordinates plus the scroll offsets give document coordinates for the layout's hit
  // test.
  const QPointF inDocument(point.x() + horizontalScrollBar()->value(),
                           point.y() + verticalScrollBar()->value());
  // ExactHit gives -1 when the point is not on text, such as past a line's end, so blank space
  // never counts as a link.
  const int position = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
  if (position < 0) return std::nullopt;
  const QTextBlock block = document()->findBlock(position);
  auto link = linkAt(block.text(), position - block.position());
  // linkAt works on one block's text, so its start is moved from block-relative to document
  // position.
  if (link) link->start += block.position();
  return link;
}

void ChatPane::mouseMoveEvent(QMouseEvent* event) {
  QTextEdit::mouseMoveEvent(event);
  viewport()->setCursor(linkAtPoint(event->position().toPoint()) ? Qt::PointingHandCursor
                                                                 : Qt::IBeamCursor);
}

void ChatPane::mousePressEvent(QMouseEvent* event) {
  // Only the left button opens links; other buttons get QTextEdit's usual handling.
  const auto link =
      event->button() == Qt::LeftButton ? linkAtPoint(event->position().toPoint()) : std::nullopt;
  if (!link) {
    QTextEdit::mousePressEvent(event);
    return;
  }
  QTextCursor selection(document());
  // The link is selected before it opens, so it stays marked in the pane.
  selection.setPosition(static_cast<int>(link->start));
  selection.setPosition(static_cast<int>(link->start + link->text.size()), QTextCursor::KeepAnchor);
  setTextCursor(selection);
  // "www.example.com" is a web address to the desktop, not a file name.
  openLink_(QUrl::fromUserInput(link->text));
  event->accept();
}

void ChatPane::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  // After every release, including ones that opened a link or made a selection, the focus is
  // handed back to the entry.
  emit entryFocusWanted();
}
