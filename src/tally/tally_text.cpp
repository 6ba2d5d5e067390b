/*
 * Turns a TallyTable into its one-cell-per-line text and back. tallyText writes the two sizes,
 * then the cells column by column through wire::toWire. readTallyText splits the text into lines
 * and checks the sizes against the fixed column count and the lines present. It then fills the
 * rows in the same column-major order through wire::fromWire and hands them to the TallyTable
 * constructor.
 */
#include "tally/tally_text.h"

#include "net/wire_codec.h"
#include "net/wire_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Splits at CR, LF or CR LF, keeping an empty line between two line ends so an empty cell keeps
// its place. For "9\r\n\r\nA" the lines are "9", "" and "A". The final line end adds no line after
// it.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> found;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      found.push_back(text);
      break;
    }
    found.push_back(text.substr(0, end));
    const bool crLf = text.substr(end, 2) == kLineEnd;
    // Only CR LF is taken as one line end; "\n\r" counts as two, with an empty line between.
    text.remove_prefix(end + (crLf ? 2 : 1));
  }
  return found;
}

// The failing value goes into the error text, e.g. "the row count 'x' is not a number".
int size(std::string_view line, const char* what) {
  try {
    return wire::toNumber(line);
  } catch (const wire::ConversionError&) {
    throw TallyTextError(std::string(what) + " '" + std::string(line) + "' is not a number");
  }
}

}  // namespace

QByteArray tallyText(const TallyTable& table) {
  std::string text;
  const auto line = [&text](std::string_view value) { text.append(value).append(kLineEnd); };
  line(std::to_string(TallyTable::kColumns));
  line(std::to_string(table.rowCount()));
  for (int column = 0; column < TallyTable::kColumns; ++column) {
    for (int row = 0; row < table.rowCount(); ++row) {
      // A line break inside a name would shift every later cell by a line.
      QString cell = table.cell(column, row);
      cell.replace(QLatin1Char('\r'), QLatin1Char(' '))
          .replace(QLatin1Char('\n'), QLatin1Char(' '));
      line(wire::toWire(cell));
    }
  }
  return QByteArray::fromStdString(text);
}

TallyTable readTallyText(const QByteArray& text) {
  const std::vector<std::string_view> all = lines(std::string_view(text.constData(), text.size()));
  if (all.size() < 2) throw TallyTextError("the table sizes are missing");
  const int columns = size(all[0], "the column count");
  const int rows = size(all[1], "the row count");
  if (columns != TallyTable::kColumns) {
    throw TallyTextError("the table has " + std::to_string(columns) + " columns, not " +
                         std::to_string(TallyTable::kColumns));
  }
  // Zero rows is refused here as a TallyTextError; the TallyTable constructor would throw
  // std::invalid_argument instead, which load does not catch.
  if (rows < 1) throw TallyTextError("the table has " + std::to_string(rows) + " rows");
  // Every line after the two size lines may be a cell; surplus lines are never read. The product
  // below is taken in long long so that 9 times a huge row count cannot overflow int.
  const std::size_t cells = all.size() - 2;
  // Checked before anything is allocated: a row count can promise far more than the text holds.
  if (static_cast<long long>(columns) * rows > static_cast<long long>(cells)) {
    throw TallyTextError("the table promises " + std::to_string(columns) + " x " +
                         std::to_string(rows) + " cells but holds " + std::to_string(cells));
  }
  std::vector<TallyTable::Row> table(static_cast<std::size_t>(rows));
  std::size_t next = 2;
  for (int column = 0; column < columns; ++column) {
    for (TallyTable::Row& row : table) row[column] = wire::fromWire(all[next++]);
  }
  return TallyTable(std::move(table));
}
