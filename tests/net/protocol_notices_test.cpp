// The composite notices on the wire: what the host's writer sends, and that the window's reader
// gets back every field of it. Every field of a case holds a value of its own, so two fields
// swapped on one side show.
#include "net/protocol_notices.h"
#include "net/wire_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using protocol::TurnPhase;

template <typename Notice>
void expectOnTheWire(const Notice& notice, std::string_view wireText,
                     Notice (*read)(std::string_view)) {
  SCOPED_TRACE(std::string(wireText));
  const std::string written = protocol::write(notice);
  EXPECT_EQ(written, wireText);
  EXPECT_TRUE(read(wire::splitCommand(written).rest) == notice);
}

TEST(ProtocolNotices, TheWindowReadsBackWhatTheHostWrites) {
  using namespace protocol;
  expectOnTheWire(StartGame{"Ann", {true, false, true, false}, true, false, true, "4"},
                  "CMD_startgame+Ann+1+0+1+0+t+f+1+4+1+", readStartGame);
  expectOnTheWire(StartGame{"Bob", {false, true, false, true}, false, true, false, "0"},
                  "CMD_startgame+Bob+0+1+0+1+f+t+0+0+0+", readStartGame);

  Locations report;
  report.recipient = 6;
  report.seatToMove = 4;
  report.phase = TurnPhase::Move;
  report.rules = {true, false, false, true};
  report.seat3InPlay = false;
  report.dice = {1, 3};
  report.bonuses = {{20, 21, 22}, {10, 11, 12}, {5, 6}};
  report.positions = {{{97, 12, 13, 0}, {45, 83, 99, 1}, {98, 60, 76, 2}, {40, 33, 90, 100}}};
  expectOnTheWire(report,
                  "CMD_locations+6+4+2+1+0+0+1+f+t+1+3+20+21+22+10+11+12+5+6+"
                  "97+12+13+0+45+83+99+1+98+60+76+2+40+33+90+100+",
                  readLocations);
  report = {};
  report.recipient = 2;
  report.seatToMove = 3;
  report.phase = TurnPhase::Roll;
  report.rules = {false, true, true, false};
  report.seat4InPlay = false;
  expectOnTheWire(report,
                  "CMD_locations+2+3+1+0+1+1+0+t+f+0+0+0+0+0+0+0+0+0+0+"
                  "0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+",
                  readLocations);

  expectOnTheWire(HisDice{2, TurnPhase::Move, {4, 5}, {0, 0}, true}, "CMD_hisdice+2+2+4+5+0+0+1+",
                  readHisDice);
  expectOnTheWire(HisDice{3, TurnPhase::Move, {6, 6}, {6, 6}, false}, "CMD_hisdice+3+2+6+6+6+6+0+",
                  readHisDice);

  expectOnTheWire(GotPenalty{4, 2, 37, {5, 3}}, "CMD_gotpenalty+4+2+37+5+3+", readGotPenalty);
  expectOnTheWire(GotPenalty{1, 0, 0, {2, 2}}, "CMD_gotpenalty+1+0+0+2+2+", readGotPenalty);

  expectOnTheWire(MoveHim{1, 1, 3, 15, 11, {}, true}, "CMD_movehim+1+1+3+15+11+0+0+0+0+0+0+0+0+t+",
                  readMoveHim);
  expectOnTheWire(MoveHim{4, 9, 2, 100, 71, {{20, 21, 22}, {10, 11, 12}, {5, 6}}, false},
                  "CMD_movehim+4+9+2+100+71+20+21+22+10+11+12+5+6+f+", readMoveHim);
}

// Each kind of flag field keeps the reading it has always had, whatever else arrives in it.
TEST(ProtocolNotices, EachKindOfFlagFieldHasItsOwnReading) {
  struct Case {
    std::string_view field;
    bool on;        // a "1"/"0" field
    bool inPlay;    // an in-play field
    bool more;      // the more-moves field
    bool botPlays;  // the mode of a just-watching notice
  };
  const Case cases[] = {
      {"1", true, true, false, true},       {"0", false, true, false, false},
      {"t", false, true, true, false},      {"f", false, false, false, false},
      {"", false, true, false, false},      {"true", false, true, true, false},
      {"false", false, true, false, false}, {"T", false, true, false, false},
      {"11", false, true, false, false},    {"2", false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field));
    EXPECT_EQ(protocol::isOn(c.field), c.on);
    EXPECT_EQ(protocol::isInPlay(c.field), c.inPlay);
    EXPECT_EQ(protocol::hasMoreMoves(c.field), c.more);
    EXPECT_EQ(protocol::isBotPlays(c.field), c.botPlays);
  }
  for (bool value : {true, false}) {
    EXPECT_EQ(protocol::isOn(protocol::onOffField(value)), value);
    EXPECT_EQ(protocol::isInPlay(protocol::inPlayField(value)), value);
    EXPECT_EQ(protocol::hasMoreMoves(protocol::moreMovesField(value)), value);
  }
}

// A number that does not convert is a conversion error, a number outside its field's range is
// out of range; the first bad field in wire order decides. Texts never fail.
TEST(ProtocolNotices, TheFirstBadFieldDecidesHowANoticeFails) {
  enum class Outcome { Read, Conversion, Range };
  using Read = std::function<void(std::string_view)>;
  const Read start = [](std::string_view rest) { protocol::readStartGame(rest); };
  const Read report = [](std::string_view rest) { protocol::readLocations(rest); };
  const Read dice = [](std::string_view rest) { protocol::readHisDice(rest); };
  const Read penalty = [](std::string_view rest) { protocol::readGotPenalty(rest); };
  const Read move = [](std::string_view rest) { protocol::readMoveHim(rest); };
  const std::string pawns = "0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+0+";
  struct Case {
    const Read& read;
    std::string rest;
    Outcome outcome;
  };
  const Case cases[] = {
      {start, "Ann+x+y+z+w+q+r+s+abc+", Outcome::Read},
      {start, "", Outcome::Read},
      {report, "x+9+9+", Outcome::Conversion},
      {report, "6+5+0+", Outcome::Range},                  // no seat 5 to move
      {report, "6+4+3+", Outcome::Range},                  // no phase 3
      {report, "6+4+2+1+1+1+1+x+y+0+7+", Outcome::Range},  // a die 7
      {report, "6+4+2+1+1+1+1+t+t+0+0+999+0+0+0+0+0+0+0+" + pawns, Outcome::Read},
      {report, "6+4+2+1+1+1+1+t+t+0+0+0+0+0+0+0+0+7+0+" + pawns, Outcome::Range},
      {report, "6+0+0+1+1+1+1+t+t+0+0+0+0+0+0+0+0+0+0+98+0+0+0+" + pawns, Outcome::Range},
      {report, "6+0+0+1+1+1+1+t+t+0+0+0+0+0+0+0+0+0+0+97+75+68+0+" + pawns, Outcome::Read},
      {report, "6+0+0+1+1+1+1+t+t+0+0+0+0+0+0+0+0+0+0+97+96+0+0+" + pawns,
       Outcome::Range},  // seat 4's column
      {dice, "0+2+1+1+0+0+0+", Outcome::Range},
      {dice, "1+2+1+x+0+0+0+", Outcome::Conversion},
      {dice, "1+2+1+1+0+0+maybe+", Outcome::Read},
      {penalty, "2+5+0+1+1+", Outcome::Range},  // no pawn 5
      {penalty, "2+1+x+1+1+", Outcome::Conversion},
      {move, "7+x+", Outcome::Range},
      {move, "1+13+1+", Outcome::Range},  // no option 13
      {move, "1+1+0+", Outcome::Range},
      {move, "1+1+1+98+", Outcome::Range},  // another seat's goal
      {move, "3+1+1+75+", Outcome::Range},  // another seat's column
      {move, "1+1+1+101+", Outcome::Range},
      {move, "1+1+1+97+71+0+0+0+0+0+0+0+x+t+", Outcome::Conversion},
      {move, "1+1+1+97+71+0+0+0+0+0+0+7+0+t+", Outcome::Range},
      {move, "1+1+1+-1+", Outcome::Range},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    Outcome outcome = Outcome::Read;
    try {
      c.read(c.rest);
    } catch (const wire::ConversionError&) {
      outcome = Outcome::Conversion;
    } catch (const protocol::OutOfRange&) {
      outcome = Outcome::Range;
    }
    EXPECT_EQ(outcome, c.outcome);
  }
}

}  // namespace
