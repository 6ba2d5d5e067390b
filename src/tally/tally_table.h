#pragma once
// The tally: the user's own games and wins in row 0, then one row per followed opponent, in the
// order the tally window lists them. Every cell is text; counters are decimal.
//
//   column 0: the opponent's name as the seat label shows it
//   columns 1-4: games together, the opponent's wins, the user's wins, neither won (all runs)
//   columns 5-8: the same four for this run only
//   row 0: column 1 the user's games, column 2 the user's wins; the others are never counted

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class TallyTable {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kOwnRow = 0;
  // Row 0's counters.
  static constexpr int kOwnGames = 1;
  static constexpr int kOwnWins = 2;
  // An opponent row's counters; the run's copy of each is kRunOffset columns further right.
  static constexpr int kGames = 1;
  static constexpr int kTheirWins = 2;
  static constexpr int kYourWins = 3;
  static constexpr int kNeitherWon = 4;
  static constexpr int kRunOffset = 4;
  // The result of a game the user won.
  static inline const QString kUserWon = QStringLiteral("addtomine");

  using Row = std::array<QString, kColumns>;

  // The own row alone, every cell "0".
  TallyTable();
  // Rows as they are, the own row first; at least one.
  explicit TallyTable(std::vector<Row> rows);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  const QString& cell(int column, int row) const { return rows_.at(row).at(column); }
  const std::vector<Row>& rows() const { return rows_; }
  // The followed opponents, row 1 first.
  QStringList followed() const;
  // The row of a followed name, letter case ignored (the first that matches), or 0.
  int followedRow(const QString& name) const;

  // Appends a row for a name not yet followed (letter case ignored); false when it is.
  bool follow(const QString& name);
  // Removes opponent row `row` (1 to n); the rows below move up.
  void moverow(int row);
  // Forgets every opponent and zeroes the own counters.
  void reset();
  // Counters of this run start again at 0.
  void startRun();

  // Adds 1 to a counter and returns the new value; throws wire::ConversionError when the cell
  // does not hold a number.
  int addit(int column, int row);
  // Records a finished game: `result` is kUserWon or the winner's name; `players` are the names
  // in the other seats, in seat order.
  void addgame(const QString& result, const QStringList& players);

 private:
  std::vector<Row> rows_;
};
