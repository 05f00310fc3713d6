// The player card: every label and value in its place, and the coded fields' texts.

#include <gtest/gtest.h>

#include "roster/pickers.h"
#include "roster/player_card.h"
#include "support/squad_fixture.h"
#include "text/layout.h"
#include "text/script.h"

namespace {

using test::row_of;
using test::row_text;

// Each test starts with one player, record 100, in the managed squad and in focus. The rig has no
// script, since the card is drawn without waiting for input. The tests set fields through
// player(), draw the card and read whole rows or parts of rows back from the screen.
class PlayerCard : public ::testing::Test {
 protected:
  PlayerCard() {
    test::give_managed_squad(g(), 1);
    g().focus.current_player = data::ref_of(data::RecordNumber(100));
  }
  game::Game& g() { return rig_.game(); }
  // The record is a view into the game's world, so setting a field through a const copy of it
  // still changes what the card will read.
  data::PlayerRecord player() { return g().current_player(); }
  // Something already on the text area, for the card to clear.
  void scribble() { text::draw_layout(g(), text::Script().at(70, 168).text("XXXX").at(70, 177).text("XXXX").bytes()); }
  test::TestRig rig_;
};

TEST_F(PlayerCard, EveryLabelAndValueStandsInItsPlace) {
  const data::PlayerRecord p = player();
  p.status() = data::kPicked;
  p.age() = 25;
  p.contract_games() = 50;
  p.contract_rate() = 7;
  p.season_games() = 12;
  p.career_games() = 150;
  p.season_goals() = 3;
  p.career_goals() = 1041;
  p.speed() = 60;
  // Height codes count inches up from 5'4" at 0, so 8 is six feet and 15 is 6'7".
  p.height() = 8;
  p.side() = 1;
  p.fitness() = 77;
  p.morale() = 75;
  // Four different skills show that the average is rounded down: 61 + 62 + 63 + 64 = 250, and a
  // quarter of that is 62.5, used as 62 in both the worth and the wages.
  p.tackling() = 61;
  p.heading() = 62;
  p.shooting() = 63;
  p.control() = 64;
  p.position() = data::kStriker;
  // Has to come before the card is drawn, because the card prints the worth it finds and does not
  // work it out.
  roster::compute_worth(g());      // (62 + 60) x 10 = 1220
  g().focus.current_wages = 1;   // stale: the card works the wages out itself
  scribble();
  roster::show_player_card(g());

  // The worth is held in thousands, so 1220 is printed as 1220000, while the wages are printed as
  // they are. The rows run on to y 177 so that the two that scribble() wrote on are checked for
  // being blank.
  const struct {
    int y;
    std::string row;
  } rows[] = {
      {24, row_of({{0, "NAME:PLAYER 00"}, {21, "TEAM:LIVERPOOL"}})},
      {33, row_of({{0, "STATUS:PICKED"}, {20, "WORTH:1220000"}})},
      {42, row_of({{0, "AGE:25 CONTRACT:50"}, {20, "WAGES:1736"}})},  // 62 x 7 x 4
      {51, row_of({{0, "GAMES PLAYED THIS SEASON:12"}})},
      {60, row_of({{15, "IN CAREER:150"}})},
      {69, row_of({{0, "GOALS SCORED THIS SEASON:3"}})},
      {78, row_of({{15, "IN CAREER:1041"}})},
      {87, test::kBlankRow},
      {96, row_of({{0, "SPEED:60"}, {11, "HEIGHT:6'"}, {24, "SIDE:RIGHT"}})},  // six feet has no inch mark
      {105, row_of({{0, "FITNESS:77"}, {11, "MORALE:75"}})},
      {114, test::kBlankRow},
      {123, row_of({{0, "TACKLING:61"}, {12, "TEAM FORMATION :4-3-3"}})},
      {132, row_of({{0, "HEADING :62"}, {12, "PLAYER POSITION:STRIKER"}})},
      {141, row_of({{0, "SHOOTING:63"}})},
      {150, row_of({{0, "CONTROL :64"}})},
      {159, test::kBlankRow},
      {168, test::kBlankRow},
      {177, test::kBlankRow},
  };
  for (const auto& r : rows) EXPECT_EQ(row_text(rig_, r.y), r.row) << "row " << r.y;
  EXPECT_EQ(g().focus.current_wages, 1736);
}

TEST_F(PlayerCard, APoolPlayerShowsNoClubAndNoFormation) {
  g().focus.current_club = data::kNoClubPlace;  // no_club, formation 6
  roster::compute_worth(g());
  roster::show_player_card(g());
  EXPECT_EQ(row_text(rig_, 24, 21, 18), "TEAM:N/A          ");
  EXPECT_EQ(row_text(rig_, 123, 12), "TEAM FORMATION :           ");
}

TEST_F(PlayerCard, ASchoolBoyIsWorthNothingAndHasNoPosition) {
  const data::PlayerRecord p = player();
  p.age() = 16;
  p.position() = data::kNoPosition;
  // With these values the usual sum would give (99 + 99) x 10 = 1980, so a worth of 0 can't be the
  // result of poor skills.
  p.speed() = 99;
  p.tackling() = p.heading() = p.shooting() = p.control() = 99;
  p.career_games() = 0;
  g().focus.current_club = data::kNoClubPlace;
  roster::compute_worth(g());
  roster::show_player_card(g());
  EXPECT_EQ(row_text(rig_, 33, 20, 19), "WORTH:0            ");
  EXPECT_EQ(row_text(rig_, 42, 20, 19), "WAGES:100          ");  // a flat 100 at 18 and under
  EXPECT_EQ(row_text(rig_, 132, 12), "PLAYER POSITION:N/A        ");
}

TEST_F(PlayerCard, TheWorthIsTheOneHeldNotRecomputed) {
  // compute_worth is left out on purpose: calling it would replace this value, and the test could
  // no longer tell a held worth from a new one.
  g().focus.current_worth = 1200;  // e.g. a pool price set by the market
  roster::show_player_card(g());
  EXPECT_EQ(row_text(rig_, 33, 20, 19), "WORTH:1200000      ");
}

TEST_F(PlayerCard, CodedValuesOutsideTheirListsPrintNothing) {
  const data::PlayerRecord p = player();
  // Each code is one past the last entry of its list: 5 for status, 16 for height, 2 for side and
  // 10 for position. The label must still be printed, with blanks after it.
  p.status() = 6;
  p.height() = 17;
  p.side() = 3;
  p.position() = 11;
  roster::show_player_card(g());
  EXPECT_EQ(row_text(rig_, 33, 0, 20), "STATUS:             ");
  // The expected offsets count from column 11, where the part read back starts, so 13 stands for
  // column 24. The cut to 28 characters matches columns 11 to 38.
  EXPECT_EQ(row_text(rig_, 96, 11), row_of({{0, "HEIGHT:"}, {13, "SIDE:"}}).substr(0, 28));
  EXPECT_EQ(row_text(rig_, 132, 12), "PLAYER POSITION:           ");
}

TEST_F(PlayerCard, TheLastEntriesOfEachListAreReached) {
  const struct {
    uint8_t status, height, side, position;
    const char *status_text, *height_text, *side_text, *position_text;
  } cases[] = {
      {5, 16, 2, 10, "SUSPENDED", "N/A", "BOTH", "R.WING"},
      {0, 0, 0, 1, "AVAILABLE", "5'4\"", "LEFT", "GOALKEEPER"},
      {3, 15, 1, 5, "RESERVED", "6'7\"", "RIGHT", "L.MIDFIELD"},
  };
  // All the cases draw on the same rig, each card over the one before. Every field is compared at
  // the width of its longest text, padded with blanks, so letters left from an earlier card would
  // fail the check.
  for (const auto& c : cases) {
    const data::PlayerRecord p = player();
    p.status() = c.status;
    p.height() = c.height;
    p.side() = c.side;
    p.position() = c.position;
    roster::show_player_card(g());
    EXPECT_EQ(row_text(rig_, 33, 7, 9), row_of({{0, c.status_text}}).substr(0, 9));
    EXPECT_EQ(row_text(rig_, 96, 18, 4), row_of({{0, c.height_text}}).substr(0, 4));
    EXPECT_EQ(row_text(rig_, 96, 29, 5), row_of({{0, c.side_text}}).substr(0, 5));
    EXPECT_EQ(row_text(rig_, 132, 28, 10), row_of({{0, c.position_text}}).substr(0, 10));
  }
}

}  // namespace
