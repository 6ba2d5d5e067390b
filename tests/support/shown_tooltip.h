// What a tooltip shows on the screen: Qt reads it as markup whenever it looks like markup.
#pragma once

#include <QString>
#include <QTextDocument>

inline QString shownToolTip(const QString& tip) {
  if (!Qt::mightBeRichText(tip)) return tip;
  QTextDocument document;
  document.setHtml(tip);
  return document.toPlainText();
}
