/*
 * Keeps the tally as rows of text cells and updates them. follow and moverow add and remove
 * opponent rows. addgame bumps the own counters and those of each followed player in the game.
 * startRun and reset clear counters. Counters are read and written back as decimal text through
 * the wire conversions, so every cell stays a string.
 */
#include "tally/tally_table.h"

#include "net/wire_codec.h"
#include "net/wire_text.h"

#include <limits>
#include <stdexcept>

namespace {

const QString kZero = QStringLiteral("0");

TallyTable::Row zeroRow(const QString& name) {
  TallyTable::Row row;
  row.fill(kZero);
  row[0] = name;
  return row;
}

}  // namespace

// The default own row holds "0" even in column 0, while reset leaves that cell empty.
TallyTable::TallyTable() : rows_{zeroRow(kZero)} {}

TallyTable::TallyTable(std::vector<Row> rows) : rows_(std::move(rows)) {
  if (rows_.empty()) throw std::invalid_argument("a tally has an own row");
}

QStringList TallyTable::followed() const {
  QStringList names;
  for (int row = 1; row < rowCount(); ++row) names << cell(0, row);
  return names;
}

int TallyTable::followedRow(const QString& name) const {
  for (int row = 1; row < rowCount(); ++row) {
    if (cell(0, row).compare(name, Qt::CaseInsensitive) == 0) return row;
  }
  // 0 can mean "not found" because row 0 is the own row and the search starts at row 1.
  return 0;
}

bool TallyTable::follow(const QString& name) {
  if (followedRow(name) != 0) return false;
  rows_.push_back(zeroRow(name));
  return true;
}

void TallyTable::moverow(int row) {
  if (row < 1 || row >= rowCount()) throw std::out_of_range("no such opponent row");
  rows_.erase(rows_.begin() + row);
}

void TallyTable::reset() { rows_.assign(1, zeroRow(QString())); }

void TallyTable::startRun() {
  for (int row = 1; row < rowCount(); ++row) {
    // kGames + kRunOffset is 5 and kColumns is 9, so this loop covers the session columns 5 to 8.
    for (int column = kGames + kRunOffset; column < kColumns; ++column) rows_[row][column] = kZero;
  }
}

int TallyTable::addit(int column, int row) {
  QString& text = rows_.at(row).at(column);
  int value = wire::toNumber(wire::toWire(text));
  // A counter that has reached the top stays there rather than wrapping round.
  if (value < std::numeric_limits<int>::max()) ++value;
  text = QString::number(value);
  return value;
}

void TallyTable::addgame(const QString& result, const QStringList& players) {
  const bool userWon = result == kUserWon;
  addit(kOwnGames, kOwnRow);
  if (userWon) addit(kOwnWins, kOwnRow);
  for (const QString& player : players) {
    const int row = followedRow(player);
    // Players who are not followed add nothing; the own row was counted once above, however many
    // players there are.
    if (row == 0) continue;
    for (int column = 1; column < kColumns; ++column) {
      // Empty counters become "0" first so that addit can read them as numbers.
      if (rows_[row][column].isEmpty()) rows_[row][column] = kZero;
    }
    // The opponent's own win compares the exact name; following ignores letter case.
    const int outcome = cell(0, row) == result ? kTheirWins : userWon ? kYourWins : kNeitherWon;
    // For a game the user won against a followed opponent, outcome is kYourWins (3), so columns 1,
    // 5, 3 and 7 each grow by one.
    for (const int column : {kGames, outcome}) {
      addit(column, row);
      addit(column + kRunOffset, row);
    }
  }
}
