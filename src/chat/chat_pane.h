#pragma once
// The read-only chat pane: one coloured line per message, bold up to its first colon, with the
// links in it opened by a click.

#include "chat/link_finder.h"

#include <QTextEdit>
#include <QUrl>

#include <functional>
#include <optional>

class ChatPane : public QTextEdit {
  Q_OBJECT

 public:
  using LinkOpener = std::function<void(const QUrl&)>;

  explicit ChatPane(QWidget* parent = nullptr);

  void addlinetochat(const QString& text, const QColor& colour);

  // While set, new lines leave the view and the caret where they are.
  void setScrollOff(bool off) { scrollOff_ = off; }
  bool scrollOff() const { return scrollOff_; }

  void setTextSize(int points);
  int textSize() const;

  // Empties the pane; the entry then takes the focus.
  void clearChat();
  // The selection goes to the clipboard as plain text only.
  void copySelection() const;

  // Opens links; the desktop's handler unless replaced.
  void setLinkOpener(LinkOpener opener) { openLink_ = std::move(opener); }

 signals:
  // The keyboard focus belongs in the chat entry after any click in the pane.
  void entryFocusWanted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // The link under a point of the viewport, as a span of the document.
  std::optional<LinkSpan> linkAtPoint(const QPoint& point) const;

  bool scrollOff_ = false;
  LinkOpener openLink_;
};
