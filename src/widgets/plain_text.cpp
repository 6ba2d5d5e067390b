#include "widgets/plain_text.h"

#include <QLabel>

QLabel* newPlainLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString plainToolTip(const QString& text) {
  if (text.isEmpty()) return text;  // no tooltip at all
  // Blanks and line breaks stay as they are, as they would in plain text.
  return QStringLiteral("<p style=\"white-space:pre-wrap\">") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}
