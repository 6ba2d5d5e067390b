#pragma once
// The one-line chat entry mychat under the pane.

#include <QLineEdit>

class ChatEntry : public QLineEdit {
  Q_OBJECT

 public:
  static const QString kPrompt;

  explicit ChatEntry(QWidget* parent = nullptr);

  // The text as it may go onto the wire.
  QString sanitisedText() const;

  // The colour of the own chat text, shown while typing.
  void setTextColour(const QColor& colour);

  // Replaces the whole text with the clipboard's text, if it holds any.
  void pasteReplacing();

 signals:
  // Enter was pressed: the text is to be sent.
  void sendRequested();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
