// The formation screen: the formation picture, the pick list and position changes.

#include <gtest/gtest.h>

#include "data/squad.h"
#include "season/squad_screens.h"
#include "shell/screens.h"
#include "squad/change_position.h"
#include "squad/choose_formation.h"
#include "squad/pick_list.h"
#include "squad/team_rating.h"
#include "support/planes.h"
#include "support/squad_fixture.h"
#include "text/layout.h"
#include "text/script.h"
#include "display/ega/ega_pages.h"

namespace {

using test::row_of;
using test::row_text;

// Byte offset in the graphics data where the formation picture starts. The tests read it from
// there as 24 bytes a row and 128 rows a plane, and 24 bytes of 8 pixels give its width of 192.
constexpr std::size_t kDiagram = 12831;

// Fills the graphics data from the picture's start to its end with a known pattern. Neighbouring
// bytes differ by 37 or 38, and the i / 97 term breaks the repeat that i * 37 alone would have
// after 256 bytes, so a picture drawn from a shifted offset does not match.
void fill_diagram(game::Game& g) {
  for (std::size_t i = kDiagram; i < g.display.graphics.size(); ++i) g.display.graphics[i] = static_cast<uint8_t>(i * 37 + i / 97);
}

// ---- choose_formation

TEST(ChooseFormation, ShowsThePictureAndThePresentFormationAndNoLeavesItAsItWas) {
  // The click at 200, 80 is level with YES but far to its right, and must change nothing; the
  // click at 10, 100 takes NO.
  test::TestRig rig("wait 3\nkey F2\nclick 200 80\nclick 10 100\nwait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 11);
  fill_diagram(g);
  std::vector<std::string> asked;
  // The rows have to be read while the question is up, at the script's F2, because
  // choose_formation blanks them before it returns.
  test::on_f2(g, [&] {
    asked = {row_text(rig, 33, 7, 24), row_text(rig, 60, 0, 7), row_text(rig, 78, 0, 7), row_text(rig, 96, 0, 7)};
  });
  EXPECT_FALSE(squad::choose_formation(g).leave);
  EXPECT_EQ(asked, (std::vector<std::string>{"PRESENT FORMATION: 4-3-3", "CHANGE?", " YES   ", "  NO   "}));
  EXPECT_EQ(g.world.club(data::ClubIndex(0)).formation(), 1);
  // The question is blanked; the picture stays, 192 x 128 pixels from (56, 49).
  EXPECT_EQ(row_text(rig, 33, 7, 24), std::string(24, ' '));
  EXPECT_EQ(row_text(rig, 60, 0, 7), std::string(7, ' '));
  const host::Picture page = rig.page(display::ega::kCompositionPage);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 192; ++x) {
      ASSERT_EQ(page[static_cast<std::size_t>((49 + y) * 320 + 56 + x)], test::planar_colour(g.display.graphics, kDiagram, 24, 128, x, y))
          << x << "," << y;
    }
  }
  // The pixels just left and right of the picture, 56 - 1 and 56 + 192, stay blank, so it is
  // neither shifted nor drawn too wide.
  EXPECT_EQ(page[static_cast<std::size_t>(100 * 320 + 55)], 0);
  EXPECT_EQ(page[static_cast<std::size_t>(100 * 320 + 248)], 0);
}

TEST(ChooseFormation, EachCellSetsItsFormationAndTheQuestionComesAgain) {
  // The picture is a grid of three cells by two, each 64 x 64 pixels from (56, 49), and the
  // formation is column + 3 * row. Most points are cell corners: (119, 112) is the last pixel of
  // the first cell, and (183, 176) and (184, 113) lie on either side of the edge between
  // formations 4 and 5.
  const struct {
    int x, y;
    uint8_t formation;
    const char* name;
  } cells[] = {
      {56, 49, 0, "4-2-4"},   {119, 112, 0, "4-2-4"}, {150, 80, 1, "4-3-3"},  {247, 49, 2, "4-4-2"},
      {56, 113, 3, "5-3-2"},  {183, 176, 4, "5-4-1"}, {184, 113, 5, "4-5-1"},
  };
  for (const auto& c : cells) {
    // YES, a click outside every cell (waited through), the cell, then a look and NO.
    test::TestRig rig("click 100 80\nwait 2\nkey F2\nclick 30 150\nclick " + std::to_string(c.x) + " " +
                      std::to_string(c.y) + "\nwait 2\nkey F2\nclick 112 104\nwait 100000\n");
    game::Game& g = rig.game();
    test::give_managed_squad(g, 11);
    std::vector<std::string> looks;
    // Two looks are expected: one after YES, with the heading changed and the question blanked,
    // and one after the cell is chosen, with the question back. The clicks on YES and on the final
    // NO both lie inside the 4-2-4 cell as well, so a cell that acted while the question is up
    // would spoil the result.
    test::on_f2(g, [&] { looks.push_back(row_text(rig, 33, 7, 24) + "|" + row_text(rig, 60, 0, 7)); });
    squad::choose_formation(g);
    EXPECT_EQ(g.world.club(data::ClubIndex(0)).formation(), c.formation) << c.x << "," << c.y;
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_EQ(looks[0], "    SELECT FORMATION    |       ");
    EXPECT_EQ(looks[1], std::string("PRESENT FORMATION: ") + c.name + "|CHANGE?");
  }
}

// ---- pick_players

class PickList : public ::testing::Test {
 protected:
  // The test framework builds a fixture without arguments, so each script needs a derived class
  // that passes it here. The derived constructor then sets up the squad, once the rig exists.
  explicit PickList(const std::string& script) : rig_(script) {}
  game::Game& g() { return rig_.game(); }
  // Marks the first `picked` slots as picked and leaves the rest as the squad fixture made them;
  // `picked` must not exceed `size`.
  void squad(int size, int picked) {
    test::give_managed_squad(g(), size);
    for (int s = 0; s < picked; ++s) test::squad_player(g(), s).status() = data::kPicked;
  }
  // Counts from the club's data, not from the heading, so a test can check the two separately.
  int picked() { return data::count_picked(g().world, g().world.club(data::ClubIndex(0))); }
  uint8_t status(int slot) { return test::squad_player(g(), slot).status(); }
  std::string heading() { return row_text(rig_, 24); }
  test::TestRig rig_;
};

class PickListOfSixteen : public PickList {
 protected:
  PickListOfSixteen() : PickList(
      // A twelfth (slot 11) refused; slot 0 dropped; slot 11 picked; then exit.
      "line 14 20\nwait 2\nkey F2\nline 3 20\nwait 2\nkey F2\nline 14 20\nwait 2\nkey F2\nline 1 10\nwait 100000\n") {
    squad(16, 11);
  }
};

TEST_F(PickListOfSixteen, ATwelfthIsRefusedUntilOneIsDropped) {
  std::vector<std::string> headings, expected_headings, slot_rows;
  const int counts[] = {11, 10, 11};
  test::on_f2(g(), [&] {
    headings.push_back(heading());
    slot_rows.push_back(row_text(rig_, 42, 1, 15) + "|" + row_text(rig_, 141, 1, 15));
    // TT is the strength of the eleven as it stands at each look.
    const std::string tt = std::to_string(squad::team_strength(g(), data::ClubIndex(0)));
    // The size before this push is the number of the look, which selects the count: 11, 10, then
    // 11. The remainder keeps the index inside the array if there are more looks than expected;
    // the size check after the run then reports them.
    expected_headings.push_back(row_of({{0, "PLAYERS PICKED = " + std::to_string(counts[expected_headings.size() % 3])},
                                        {21, "TT = " + tt},
                                        {34, "EXIT"}}));
  });
  EXPECT_FALSE(squad::pick_players(g()).leave);
  ASSERT_EQ(headings.size(), 3u);
  EXPECT_EQ(headings, expected_headings);
  EXPECT_EQ(slot_rows, (std::vector<std::string>{"PICK  PLAYER 00| AVA  PLAYER 11", " AVA  PLAYER 00| AVA  PLAYER 11",
                                                 " AVA  PLAYER 00|PICK  PLAYER 11"}));
  EXPECT_EQ(status(0), data::kAvailable);
  EXPECT_EQ(status(11), data::kPicked);
  EXPECT_EQ(picked(), 11);
  EXPECT_TRUE(test::written_rows(rig_).empty());  // the exit clears the text area
}

class PickListRightColumn : public PickList {
 protected:
  PickListRightColumn() : PickList("wait 2\nkey F2\nline 4 200\nline 2 200\nline 3 159\nline 3 160\nwait 2\nkey F2\nline 1 300\nwait 100000\n") {
    squad(16, 0);
  }
};

TEST_F(PickListRightColumn, SlotFifteenStandsAloneOnTheRightAndTheLineBelowItIsEmpty) {
  std::vector<std::string> rows;
  test::on_f2(g(), [&] {
    rows.push_back(heading());
    // Rows 42 to 177 in steps of 9 are 16 lines, so with the heading a look adds 17 entries. The
    // second look therefore starts at rows[17], and its first player line is rows[18].
    for (int y = 42; y <= 177; y += 9) rows.push_back(row_text(rig_, y));
  });
  squad::pick_players(g());
  // Line 4 on the right (slot 16) and line 2 (even on the right) do nothing; line 3 left of 160 is slot 0, from 160 slot 15.
  EXPECT_EQ(status(0), data::kPicked);
  EXPECT_EQ(status(15), data::kPicked);
  EXPECT_EQ(picked(), 2);
  ASSERT_EQ(rows.size(), 34u);
  EXPECT_EQ(rows[0], row_of({{0, "PLAYERS PICKED = 0"}, {21, "TT = 0"}, {34, "EXIT"}}));
  EXPECT_EQ(rows[1], row_of({{1, " AVA  PLAYER 00"}, {19, " AVA  PLAYER 15"}}));
  EXPECT_EQ(rows[2], row_of({{1, " AVA  PLAYER 01"}}));
  EXPECT_EQ(rows[15], row_of({{1, " AVA  PLAYER 14"}}));
  EXPECT_EQ(rows[16], test::kBlankRow);
  EXPECT_EQ(rows[17].substr(0, 19), "PLAYERS PICKED = 2 ");
  EXPECT_EQ(rows[18], row_of({{1, "PICK  PLAYER 00"}, {19, "PICK  PLAYER 15"}}));
}

class PickListUnavailable : public PickList {
 protected:
  PickListUnavailable() : PickList("line 5 20\nline 6 20\nline 7 20\nline 8 20\nline 13 20\nline 1 20\nwait 100000\n") {
    // Ten are picked at first, but four of them get another status below, which leaves six. The
    // limit of eleven therefore can't be the reason a click is refused, and slot 10 being picked
    // shows that clicks do work.
    squad(12, 10);
    test::squad_player(g(), 2).status() = data::kInjured;
    test::squad_player(g(), 3).status() = data::kSuspended;
    test::squad_player(g(), 4).status() = data::kAvailableToo;
    test::squad_player(g(), 5).status() = data::kReserved;
    test::squad_player(g(), 10).status() = data::kAvailable;
  }
};

TEST_F(PickListUnavailable, InjuredSuspendedAndUnassignedPlayersAreLeftAlone) {
  squad::pick_players(g());
  EXPECT_EQ(status(2), data::kInjured);
  EXPECT_EQ(status(3), data::kSuspended);
  EXPECT_EQ(status(4), data::kAvailableToo);
  EXPECT_EQ(status(5), data::kReserved);
  EXPECT_EQ(status(10), data::kPicked);  // line 13 is slot 10
}

class PickListShrinkingCount : public PickList {
 protected:
  PickListShrinkingCount() : PickList("line 3 20\nwait 2\nkey F2\nline 1 20\nwait 100000\n") { squad(12, 10); }
};

TEST_F(PickListShrinkingCount, AShorterCountCoversTheLongerOne) {
  std::vector<std::string> headings;
  test::on_f2(g(), [&] { headings.push_back(heading()); });
  squad::pick_players(g());
  ASSERT_EQ(headings.size(), 1u);
  // The count starts at column 17, so the 0 of the earlier "10" would remain in column 18 if the
  // shorter number were drawn without blanks after it. The 21 characters compared end just before
  // "TT".
  EXPECT_EQ(headings[0].substr(0, 21), "PLAYERS PICKED = 9   ");
}

// ---- change_position

class ChangePosition : public ::testing::Test {
 protected:
  // Only prepares the rig and squad; the test calls change_position itself. Each call replaces the
  // rig, so a test can go through several scripts, but a reference taken from g() before the call
  // is no longer valid after it.
  void run(const std::string& script, int size = 5) {
    rig_ = std::make_unique<test::TestRig>(script + "wait 100000\n");
    test::give_managed_squad(rig_->game(), size);
    // Starting from no position lets a test tell a player who was left alone from one who was
    // given a position.
    for (int s = 0; s < size; ++s) test::squad_player(rig_->game(), s).position() = data::kNoPosition;
  }
  game::Game& g() { return rig_->game(); }
  std::unique_ptr<test::TestRig> rig_;
};

TEST_F(ChangePosition, TheLinesGiveTheTenPositionsAndTheBlankLineNone) {
  const struct {
    const char* lines;
    uint8_t position;
  } cases[] = {
      {"line 4 20\n", 1},  {"line 5 20\n", 2},  {"line 6 20\n", 3},  {"line 7 20\n", 4},  {"line 8 20\nline 3 20\nline 9 20\n", 5},
      {"line 10 20\n", 6}, {"line 11 20\n", 7}, {"line 12 20\n", 8}, {"line 13 20\n", 9}, {"line 15 20\nline 14 20\n", 10},
  };
  for (const auto& c : cases) {
    // Slot 1 chosen; line 16 is no answer; YES.
    run(std::string("line 4 20\nline 16 20\nline 15 20\n") + c.lines);
    EXPECT_FALSE(squad::change_position(g()).leave);
    EXPECT_EQ(test::squad_player(g(), 1).position(), c.position) << c.lines;
    EXPECT_EQ(test::squad_player(g(), 0).position(), data::kNoPosition);
    EXPECT_TRUE(test::written_rows(*rig_).empty());
  }
}

TEST_F(ChangePosition, TheCardAsksAndTheNamesAreCentredRoundABlankLine) {
  run("line 3 20\nwait 2\nkey F2\nline 15 20\nwait 2\nkey F2\nline 13 20\n");
  std::vector<std::vector<std::string>> looks;
  test::on_f2(g(), [&] {
    std::vector<std::string> rows;
    for (int y = 24; y <= 177; y += 9) rows.push_back(row_text(*rig_, y));
    looks.push_back(rows);
  });
  squad::change_position(g());
  ASSERT_EQ(looks.size(), 2u);
  // Turns a pixel row into an index of the look: row 150 is (150 - 24) / 9 = 14.
  const auto row = [&](int look, int y) { return looks[static_cast<std::size_t>(look)][static_cast<std::size_t>((y - 24) / 9)]; };
  EXPECT_EQ(row(0, 24).substr(0, 14), "NAME:PLAYER 00");
  EXPECT_EQ(row(0, 132).substr(12), "PLAYER POSITION:N/A        ");
  EXPECT_EQ(row(0, 150).substr(11), row_of({{34, "YES"}}).substr(11));  // beside "CONTROL :"
  EXPECT_EQ(row(0, 159), row_of({{14, "CHANGE POSITION?"}}));
  EXPECT_EQ(row(0, 168), row_of({{34, "NO"}}));
  const char* names[] = {"GOALKEEPER", "L.BACK", "R.BACK", "C.DEFENDER", "", "L.MIDFIELD",
                         "C.MIDFIELD", "R.MIDFIELD", "L.WING", "STRIKER", "R.WING"};
  for (int i = 0; i < 11; ++i) {
    const std::string name = names[i];
    // The column is rounded down for names of odd length: STRIKER has 7 letters and starts at 31 /
    // 2 = 15, while GOALKEEPER with 10 starts at 14.
    const std::string expected = name.empty() ? test::kBlankRow : row_of({{static_cast<int>(38 - name.size()) / 2, name}});
    EXPECT_EQ(row(1, 51 + 9 * i), expected) << name;
  }
  // Rows 24 and 150 held the card's name and YES and lie outside the list, so they show that the
  // card was cleared and not just drawn over.
  EXPECT_EQ(row(1, 24), test::kBlankRow);
  EXPECT_EQ(row(1, 150), test::kBlankRow);
  EXPECT_EQ(test::squad_player(g(), 0).position(), data::kStriker);
}

TEST_F(ChangePosition, NoLeavesThePositionAlone) {
  run("line 5 20\nline 17 20\n");
  squad::change_position(g());
  EXPECT_EQ(test::squad_player(g(), 2).position(), data::kNoPosition);
  EXPECT_TRUE(test::written_rows(*rig_).empty());
}

TEST_F(ChangePosition, AnEmptySquadGivesUpAndClearsTheTextArea) {
  run("", 0);
  // Text drawn beforehand gives the call something to clear; without it the empty rows checked
  // below would prove nothing. The script has no click, so the call must return by itself.
  text::draw_layout(g(), text::Script().at(0, 100).text("OLD TEXT").bytes());
  EXPECT_FALSE(squad::change_position(g()).leave);
  EXPECT_TRUE(test::written_rows(*rig_).empty());
}

// ---- the screen

TEST(FormationScreen, ButtonsOneToThreeOpenTheirHandlersAndTheTopBarRedrawsTheHub) {
  // Buttons 4 and 5 are no zones here; the pick list opens and closes; the top bar goes back.
  test::TestRig rig("button 4\nbutton 5\nbutton 2\nwait 2\nkey F2\nline 1 20\ntopbar\nwait 100000\n");
  game::Game& g = rig.game();
  test::give_managed_squad(g, 11);
  // A header strip takes 39 bytes x 10 rows x 4 planes = 1560 bytes, so strip 3 starts at 3 *
  // 1560. The pattern makes it recognisable on the page.
  for (std::size_t i = 0; i < 1560; ++i) g.display.graphics[3 * 1560 + i] = static_cast<uint8_t>(i * 13 + 7);
  std::optional<host::Picture> during;
  // The page is copied while the pick list is open, because the top bar later replaces this screen
  // with the hub.
  test::on_f2(g, [&] { during = rig.page(display::ega::kCompositionPage); });
  shell::run_screen(g, season::kFormationScreen);
  ASSERT_TRUE(during);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 312; ++x) {
      ASSERT_EQ((*during)[static_cast<std::size_t>((13 + y) * 320 + x)], test::planar_colour(g.display.graphics, 3 * 1560, 39, 10, x, y));
    }
  }
  EXPECT_TRUE(rig.page_shows(display::ega::kCompositionPage, "MANAGERS RECORD"));
}

}  // namespace
