// The tally's text form, both ways, and texts that must be refused.
#include "tally/tally_text.h"

#include "tally/tally_fixture.h"

#include <gtest/gtest.h>

namespace {

// Joins the lines with CRLF, ends the last one with CRLF as well, then takes each character as one
// byte.
QByteArray crlfLines(const QStringList& lines) {
  return lines.join(QStringLiteral("\r\n")).append(QStringLiteral("\r\n")).toLatin1();
}

// Kim: 3 games, 1 won by Kim, 2 by the user, none this run; the user: 5 games, 2 won.
const QStringList kKimLines{"9", "2", "0", "Kim", "5", "3", "2", "1", "0", "2",
                            "0", "0", "0", "0",   "0", "0", "0", "0", "0", "0"};

// The text is the column count, then the row count, then the cells column by column: "0" and "Kim"
// for the names, "5" and "3" for games, "2" and "1" for the opponent's wins, and "0" and "2" for
// the user's wins.
TEST(TallyText, WritesAndReadsTheKimExample) {
  const TallyTable table = tally({"0 5 2 0 0 0 0 0 0", "Kim 3 1 2 0 0 0 0 0"});
  EXPECT_EQ(tallyText(table), crlfLines(kKimLines));
  EXPECT_EQ(rowsOf(readTallyText(crlfLines(kKimLines))), rowsOf(table));
}

TEST(TallyText, KeepsEmptyCellsAndWindows1252Names) {
  const TallyTable table = tally({"- 0 0 0 0 0 0 0 0", "Jos\u00e9 - 1 0 0 0 0 0 0"});
  const QByteArray text = tallyText(table);
  // Empty cells are empty lines, so the own row's blank name gives the blank line after "2", and é
  // is written as the single byte 0xE9.
  EXPECT_TRUE(text.startsWith("9\r\n2\r\n\r\nJos\xe9\r\n0\r\n\r\n"));
  EXPECT_EQ(rowsOf(readTallyText(text)), rowsOf(table));
}

TEST(TallyText, ALineBreakInANameDoesNotShiftTheCells) {
  TallyTable table;
  table.follow("Kim\r\nLee");
  const TallyTable back = readTallyText(tallyText(table));
  // The carriage return and the line feed each become a blank, so the name stays on one line and
  // all 18 cells keep their places.
  EXPECT_EQ(back.cell(0, 1), "Kim  Lee");
  EXPECT_EQ(back.cell(8, 1), "0");
}

TEST(TallyText, ReadsBareLineFeedsAndIgnoresLinesAfterTheLastCell) {
  QByteArray text = crlfLines(kKimLines).replace("\r\n", "\n");
  text.append("left over\n");
  EXPECT_EQ(rowsOf(readTallyText(text)), (QStringList{"0 5 2 0 0 0 0 0 0", "Kim 3 1 2 0 0 0 0 0"}));
}

TEST(TallyText, RefusesTextThatIsNoTable) {
  struct Bad {
    const char* what;
    QByteArray text;
    const char* says;
  };
  // Nine lines of "0" are exactly one row's cells. The counts in the messages are the lines after
  // the two sizes: 9 here, and 17 once Kim's eight are added.
  const QByteArray nineZeros = crlfLines(QStringList(9, QStringLiteral("0")));
  const Bad cases[] = {
      {"empty", "", "the table sizes are missing"},
      {"one size only", "9\r\n", "the table sizes are missing"},
      {"a size that is no number", "9\r\nabc\r\n" + nineZeros,
       "the row count 'abc' is not a number"},
      {"a size beyond any integer", "9\r\n99999999999\r\n" + nineZeros,
       "the row count '99999999999' is not a number"},
      {"other column count", "8\r\n1\r\n" + nineZeros, "the table has 8 columns, not 9"},
      {"no own row", "9\r\n0\r\n", "the table has 0 rows"},
      {"negative rows", "9\r\n-3\r\n" + nineZeros, "the table has -3 rows"},
      {"more rows than lines", "9\r\n2147483647\r\n" + nineZeros,
       "the table promises 9 x 2147483647 cells but holds 9"},
      {"one cell short", "9\r\n2\r\n" + nineZeros + "Kim\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
       "the table promises 9 x 2 cells but holds 17"},
  };
  for (const Bad& bad : cases) {
    try {
      readTallyText(bad.text);
      ADD_FAILURE() << bad.what << ": read";
    } catch (const TallyTextError& error) {
      EXPECT_STREQ(error.what(), bad.says) << bad.what;
    }
  }
}

}  // namespace
