#pragma once
// The tally table as the text kept inside the tally file: the column count, the row count, then
// every cell column by column, each column from row 0 down; one line per value, lines ended by
// CR LF, an empty cell an empty line. The text is Windows-1252.

#include "tally/tally_table.h"

#include <QByteArray>

#include <stdexcept>

// Table text that cannot be read; the text says why.
class TallyTextError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

QByteArray tallyText(const TallyTable& table);
// Throws TallyTextError. Lines may also end in a bare LF or CR; lines after the last cell are
// ignored.
TallyTable readTallyText(const QByteArray& text);
