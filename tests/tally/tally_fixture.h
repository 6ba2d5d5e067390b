// Tallies written in one line per row: the nine cells split by blanks, "-" for an empty cell.
// "0 5 2 0 0 0 0 0 0" is the own row with 5 games and 2 wins; "Kim 3 1 2 0 0 0 0 0" an opponent.
#pragma once

#include "tally/tally_table.h"

#include <QStringList>

#include <ostream>
#include <vector>

inline TallyTable tally(const QStringList& rows) {
  std::vector<TallyTable::Row> cells;
  for (const QString& row : rows) {
    const QStringList parts = row.split(QLatin1Char(' '));
    TallyTable::Row& next = cells.emplace_back();
    for (int column = 0; column < TallyTable::kColumns; ++column) {
      const QString& part = parts.value(column);
      next[column] = part == QLatin1String("-") ? QString() : part;
    }
  }
  return TallyTable(std::move(cells));
}

inline QStringList rowsOf(const TallyTable& table) {
  QStringList rows;
  for (const TallyTable::Row& row : table.rows()) {
    QStringList parts;
    for (const QString& cell : row) parts << (cell.isEmpty() ? QStringLiteral("-") : cell);
    rows << parts.join(QLatin1Char(' '));
  }
  return rows;
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << texts.join(QStringLiteral("\", \"")).prepend('"').append('"').toStdString() << '}';
}
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
