// The club and player pickers, and a restart from deep inside the screens.

#include <gtest/gtest.h>

#include "career/new_game.h"
#include "data/squad.h"
#include "roster/pickers.h"
#include "shell/input.h"
#include "program/main_menu.h"
#include "program/start_up.h"
#include "shell/startup.h"
#include "support/test_rig.h"
#include "text/layout.h"
#include "display/ega/ega_pages.h"

namespace {

using data::World;

// Searches the composition page, where the pickers under test draw, so the answer tells both where
// the text stands and, when empty, that it is not on the page.
std::optional<host::TextPlace> find(test::TestRig& rig, const std::string& text) {
  return test::find_text(rig.page(display::ega::kCompositionPage), rig.game(), text);
}

TEST(ChooseTeam, TwoColumnsOfTenAndTheRightColumnFromPixel160) {
  struct Case {
    const char* script;
    int club;
  } cases[] = {{"line 4 159\n", 0}, {"line 4 160\n", 10}, {"line 13 0\n", 9}, {"line 2\nline 14\nline 12 319\n", 18}};
  for (const auto& c : cases) {
    test::TestRig rig(c.script);
    test::take_over_input(rig.game());
    EXPECT_EQ(roster::choose_team(rig.game()), data::ClubIndex(c.club)) << c.script;
    EXPECT_EQ(rig.game().focus.current_club, data::place_of(data::ClubIndex(c.club)));
    const auto first = find(rig, "LIVERPOOL"), eleventh = find(rig, "WIMBLEDON"), last = find(rig, "MAN CITY");
    ASSERT_TRUE(first && eleventh && last);
    EXPECT_EQ(first->x, 48);
    EXPECT_EQ(first->y, 51);
    EXPECT_EQ(eleventh->x, 176);
    EXPECT_EQ(eleventh->y, 51);
    // The rows are 9 pixels apart, so the tenth stands at 51 + 9 * 9 = 132.
    EXPECT_EQ(last->y, 132);
  }
}

TEST(ChooseTeam, TheHeadingIsCentredOnRowThirtyThreeWhileTheManagerChooses) {
  // F2 makes the test look at the screen in the middle of the choice.
  test::TestRig rig("wait 5\nkey F2\nline 4\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  std::optional<host::TextPlace> heading;
  test::on_f2(g, [&] { heading = find(rig, "CHOOSE TEAM"); });
  // The F2 handler runs inside this call, while the picker waits, so the heading has been captured
  // by the time it returns.
  career::new_game(g);
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->x, 8 * 13);  // (38 - 11) / 2 = column 13
  EXPECT_EQ(heading->y, 33);
  EXPECT_FALSE(find(rig, "CHOOSE TEAM"));  // cleared once the club is chosen
}

class ChoosePlayer : public ::testing::Test {
 protected:
  // Fills slots 0 to size - 1 of club 4 with records 100 onwards and makes that club current, as
  // the picker works on the current club. The four skills of slot s are 10 + s, so a worth or wage
  // figure tells which player it came from.
  void squad_of(int size) {
    const data::ClubRecord club = rig_.game().world.club(data::ClubIndex(4));
    for (int s = 0; s < size; ++s) {
      const data::PlayerRef ref = data::ref_of(data::RecordNumber(100 + s));
      club.set_player(s, ref);
      data::PlayerRecord p = rig_.game().world.player(ref);
      p.set_name("P.NUMBER" + std::to_string(s));
      p.age() = 25;
      p.contract_games() = 50;
      p.career_games() = 100;
      p.speed() = 50;
      p.contract_rate() = 2;
      p.tackling() = p.heading() = p.shooting() = p.control() = static_cast<uint8_t>(10 + s);
    }
    rig_.game().focus.current_club = data::place_of(data::ClubIndex(4));
  }
  test::TestRig rig_{"line 10 200\nline 4 200\nwait 5\n"};
};

TEST_F(ChoosePlayer, AClickPastTheSquadIsIgnoredAndTheChoiceGetsItsWorthAndWages) {
  test::take_over_input(rig_.game());
  squad_of(17);
  const auto slot = roster::choose_player(rig_.game());
  ASSERT_TRUE(slot);
  EXPECT_EQ(*slot, 16);  // line 10 on the right would be slot 22: ignored; line 4 on the right is 16
  EXPECT_EQ(rig_.game().focus.current_player, data::ref_of(data::RecordNumber(116)));
  // Slot 16 has skills of 10 + 16 = 26, which gives a worth of 760 and wages of 208.
  EXPECT_EQ(rig_.game().focus.current_worth, (26 + 50) * 10);
  EXPECT_EQ(rig_.game().focus.current_wages, 26 * 2 * 4);
  const auto left = find(rig_, "P.NUMBER0"), right = find(rig_, "P.NUMBER15");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->y, 42);
  EXPECT_EQ(right->x, 176);
  EXPECT_EQ(right->y, 42);
}

TEST_F(ChoosePlayer, AnEmptySquadGivesNoChoice) {
  test::take_over_input(rig_.game());
  squad_of(0);
  EXPECT_FALSE(roster::choose_player(rig_.game()).has_value());
}

TEST(Restart, ARestartFromAnOpenScreenStartsANewGameWithoutReloadingOrReswapping) {
  // F1 stands in for a sacking: its key routine jumps to the restart from wherever the game is.
  test::TestRig rig("until \"CHOOSE TEAM\" 1000\nline 4\nwait 5\nbutton 1\nwait 5\nkey F1\n"
                    "until \"CHOOSE TEAM\" 100\nline 5 20\nwait 5\ntopbar\nline 6\n");
  game::Game& g = rig.game();
  program::start_up(g, rig.session());
  const season::LeagueFixtureTable fixtures = g.league_fixtures;
  g.display.font[8 * 40] ^= 0x01;  // a mark that a reload would wipe out
  const uint8_t marked = g.display.font[8 * 40];
  int restarts = 0;
  test::on_key(g, [&](uint8_t scan_code) {
    // The count goes up before the jump, as restart_game does not come back here. Only the first
    // F1 restarts; a second one would just raise the count and fail the check below.
    if (scan_code == 0x3B && restarts++ == 0) shell::restart_game();
  });
  program::run_game(g);
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(g.world.managed_club(), data::ClubIndex(1));  // the second choice
  // Swapping the fixtures again would change this table, so equality with the copy taken after
  // start-up shows that the restart skipped that step.
  EXPECT_EQ(g.league_fixtures, fixtures);
  EXPECT_EQ(g.display.font[8 * 40], marked);
  EXPECT_FALSE(g.world.system_flags() & data::kGameTouched);
}

}  // namespace
