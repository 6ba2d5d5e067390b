#pragma once
// Finds the web or mail link written in plain chat text under a character position.

#include <QString>

#include <optional>

struct LinkSpan {
  qsizetype start = 0;  // index of the link's first character in the searched text
  QString text;         // the link as written, letter case kept

  bool operator==(const LinkSpan&) const = default;
};

// The link in the word around position (words end at a blank, carriage return or line feed).
std::optional<LinkSpan> linkAt(const QString& text, qsizetype position);
