/*
 * A one-line chat entry that starts out holding the prompt as real text, sends on Enter through a
 * signal, and replaces its whole content on paste. Its background and typed-text colour are set
 * through its palette.
 */
#include "chat/chat_entry.h"

#include "net/wire_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>

const QString ChatEntry::kPrompt = QStringLiteral("<Enter Chat Here>");

namespace {

const QColor kBackground(233, 233, 214);
constexpr int kTextSize = 10;

}  // namespace

ChatEntry::ChatEntry(QWidget* parent) : QLineEdit(kPrompt, parent) {
  setObjectName(QStringLiteral("mychat"));
  QFont arial(QStringLiteral("Arial"), kTextSize);
  setFont(arial);
  QPalette colours = palette();
  colours.setColor(QPalette::Base, kBackground);
  setPalette(colours);
  setTextColour(Qt::black);
}

// wire::safeText decides what may go onto the wire; the shown text itself is left as typed.
QString ChatEntry::sanitisedText() const { return wire::safeText(text()); }

void ChatEntry::setTextColour(const QColor& colour) {
  // Only the Text role changes, so the background set in the constructor stays.
  QPalette colours = palette();
  colours.setColor(QPalette::Text, colour);
  setPalette(colours);
}

void ChatEntry::pasteReplacing() {
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  // Unlike QLineEdit's paste, the whole line is replaced, not only the selection or the caret's
  // place.
  if (clipboard && clipboard->hasText()) setText(clipboard->text());
}

void ChatEntry::keyPressEvent(QKeyEvent* event) {
  // The prompt is text, not a placeholder: the first key press takes it away.
  if (text() == kPrompt) clear();
  // The prompt is already cleared here, so Enter on an untouched entry sends an empty text.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    // Both Enter keys are used up here, so QLineEdit never sees them.
    emit sendRequested();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteReplacing();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
