// Layout scripts: every opcode, centring, the cursor's half-columns, and the
// number and money formatting they print with.

#include <gtest/gtest.h>

#include "data/world.h"
#include "display/ega/ega_draw.h"
#include "support/test_rig.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"
#include "display/ega/ega_pages.h"

namespace {

using text::Script;
using namespace std::string_view_literals;

// Each test gets a fresh rig, draws a script on it and compares the cells that then stand on the
// composition page, so a check covers both what was printed and where.
class Layout : public ::testing::Test {
 protected:
  game::Game& g() { return rig_.game(); }
  void draw(Script& s) { text::draw_layout(g(), s.bytes()); }
  // The text cells of one character row of the composition page, read back through the font.
  std::string row_text(int y) {
    // 40 cells of 8 pixels span the full 320, so an index into the string is a character column.
    return test::read_cells(rig_.page(display::ega::kCompositionPage), g(), 0, y, 40);
  }
  test::TestRig rig_;
};

TEST_F(Layout, PositionsCountHalfColumnsAndOddValuesFallLeft) {
  Script s;
  // 68 / 2 and 69 / 2 both come to column 34.
  s.at(68, 150).text("YES").at(69, 168).text("NO");
  draw(s);
  EXPECT_EQ(row_text(150).substr(34, 3), "YES");
  EXPECT_EQ(row_text(168).substr(34, 2), "NO");
}

TEST_F(Layout, CentredTextStartsAtColumnThirtyEightMinusLengthHalved) {
  Script s;
  // "CHANGE" has 6 letters: 38 - 6 = 32 half-columns, which is cell 16. The 13 characters of the
  // second text give 25, an odd value that falls left to cell 12.
  s.centred(33, "CHANGE").centred(51, "QUIT PROGRAM?");
  draw(s);
  EXPECT_EQ(row_text(33).substr(16, 6), "CHANGE");
  EXPECT_EQ(row_text(33)[15], ' ');
  EXPECT_EQ(row_text(51).substr(12, 13), "QUIT PROGRAM?");
}

TEST_F(Layout, NumbersFieldsAndVariables) {
  data::World& w = g().world;
  w.record(data::RecordNumber(3)).speed() = 201;
  // The two bytes differ so that the reads can be told apart: field 18 prints 258 as a word, but 2
  // as a byte, the low one.
  w.record(data::RecordNumber(3)).contract_games() = 0x0102;
  g().focus.current_player = data::ref_of(data::RecordNumber(3));
  g().focus.current_club = data::place_of(data::ClubIndex(4));
  w.club(data::ClubIndex(4)).league_position() = 17;
  // Amounts are held in thousands: 250 prints as 250000, while the loan of 0 stays a single 0.
  w.money() = 250;
  w.loan() = 0;
  w.competition_flags() = 0x40;
  Script s;
  s.at(0, 24).byte_number(255).text(" ").word_number(65535);
  s.at(0, 33).player_field(21, false).text(" ").player_field(18, true).text(" ").player_field(18, false);
  s.at(0, 42).club_field(74, true).text(" ").variable(true, data::at::kMoney).text(" ").variable(true, data::at::kLoan);
  s.at(0, 51).in_flag(0x40).text(" ").in_flag(0x80);
  draw(s);
  EXPECT_EQ(row_text(24).substr(0, 9), "255 65535");
  EXPECT_EQ(row_text(33).substr(0, 9), "201 258 2");
  EXPECT_EQ(row_text(42).substr(0, 11), "17 250000 0");
  EXPECT_EQ(row_text(51).substr(0, 9), "IN NOT IN");
}

TEST_F(Layout, DatabaseTextSubScriptsRoutinesAndRepeats) {
  g().world.record(data::RecordNumber(7)).set_name("A.SMITH");
  // The X after the end code must not appear in the row.
  g().text.sub_scripts.push_back(std::vector<uint8_t>{'S', 'U', 'B', text::kEnd, 'X'});
  Script s;
  s.at(0, 60).database_text(data::ref_of(data::RecordNumber(7))).text("|");
  s.at(0, 69).sub_script(0).text("+").sub_script(99).text("=");
  // The second move goes back to the start, so three spaces wipe "ERA" and leave "SED" where it
  // was.
  s.at(0, 78).text("ERASED").at(0, 78).repeat(' ', 3);
  g().focus.current_club = data::place_of(data::ClubIndex(2));
  g().world.club(data::ClubIndex(2)).set_name("NOTTS FOREST");
  g().world.club(data::ClubIndex(2)).formation() = 2;
  s.at(0, 87).call(text::Routine::PrintClubName).text("/").call(text::Routine::PrintFormationName);
  draw(s);
  // The name is followed by padding: the bar printed after it is not among the first 12 cells. The
  // club name below has none, and its slash follows directly.
  EXPECT_EQ(row_text(60).substr(0, 12), "A.SMITH     ");
  EXPECT_EQ(row_text(69).substr(0, 5), "SUB+=");  // the sub-script's 00 returns; an unknown one draws nothing
  EXPECT_EQ(row_text(78).substr(0, 6), "   SED");
  EXPECT_EQ(row_text(87).substr(0, 18), "NOTTS FOREST/4-4-2");

  Script clear;
  clear.call(text::Routine::ClearTextArea);
  draw(clear);
  EXPECT_EQ(row_text(87).substr(0, 18), std::string(18, ' '));
}

TEST_F(Layout, AScriptThatRunsOutOrNestsForeverStops) {
  // The script ends inside the number's two bytes and has no end code. The missing high byte
  // counts as 0, so 7 is printed.
  const uint8_t truncated[] = {text::kMoveTo, 0, 24, 'A', text::kWordNumber, 7};
  text::draw_layout(g(), truncated);
  EXPECT_EQ(row_text(24).substr(0, 2), "A7");
  // Sub-script 0 calls itself, its number being the two zero bytes.
  g().text.sub_scripts.push_back(std::vector<uint8_t>{text::kSubScript, 0, 0, text::kEnd});
  const uint8_t looping[] = {text::kSubScript, 0, 0, text::kEnd};
  text::draw_layout(g(), looping);  // returns: nesting is bounded
}

TEST(Format, DecimalWidthsMoneyAndStringLists) {
  struct Case {
    // The width is a minimum: 7 is padded on the right to three characters, and 1234 keeps all
    // four digits.
    uint16_t value, width;
    const char* text;
  } cases[] = {{0, 0, "0"}, {65535, 0, "65535"}, {7, 3, "7  "}, {38, 3, "38 "}, {1234, 3, "1234"}};
  for (const auto& c : cases) EXPECT_EQ(text::format_decimal(c.value, c.width), c.text) << c.value;
  // The literal is in two pieces because \0 followed directly by the 4 would be read as one octal
  // escape; the sv suffix keeps the zero bytes in the view.
  EXPECT_EQ(text::nth_string("4-2-4\0" "4-3-3\0"sv, 0), "4-2-4");
  EXPECT_EQ(text::nth_string("4-2-4\0" "4-3-3\0"sv, 1), "4-3-3");
  EXPECT_EQ(text::nth_string("4-2-4\0" "4-3-3\0"sv, 2), "");
}

TEST_F(Layout, MoneyAppendsThreeNoughtsUnlessZero) {
  Script s;
  // This script only places the cursor, and the direct print calls carry on from where it left it.
  s.at(0, 96);
  draw(s);
  text::print_money(g(), 1);
  text::print_text(g(), " ");
  text::print_money(g(), 0);
  EXPECT_EQ(row_text(96).substr(0, 6), "1000 0");
}

}  // namespace
