// Text from outside the program (a user's name, a host's or web server's words) is shown as it
// is: Qt would otherwise take anything that looks like markup for markup, headings and local
// pictures included.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// A label that never reads its text as markup.
QLabel* newPlainLabel(QWidget* parent, const QString& text = QString());

// A tooltip that shows `text` literally. Qt guesses whether a tooltip is markup, so the text is
// escaped and marked as markup for certain.
QString plainToolTip(const QString& text);
