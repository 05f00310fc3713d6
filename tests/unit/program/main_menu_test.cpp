// The main menu as the manager first sees it, with the real data files.

#include <gtest/gtest.h>

#include "display/ega/ega_draw.h"
#include "shell/input.h"
#include "program/main_menu.h"
#include "program/start_up.h"
#include "support/planes.h"
#include "support/test_rig.h"

namespace {

TEST(MainMenu, AfterTheClubChoiceItShowsStripZeroOverAnEmptyTextArea) {
  // F2 makes the test look at the screen once the menu is up; then the game quits.
  test::TestRig rig("until \"CHOOSE TEAM\" 1000\nline 4\nwait 10\nmove 300 190\nwait 5\nkey F2\ntopbar\nline 6\n");
  game::Game& g = rig.game();
  program::start_up(g, rig.session());
  std::optional<host::Picture> menu;
  int px = 0, py = 0;
  test::on_f2(g, [&] {
    menu = rig.shown();
    px = g.input.pointer_x;
    py = g.input.pointer_y;
  });
  program::run_game(g);
  ASSERT_TRUE(menu);
  // Everything but the pointer (16x16 from its hot spot) is blank.
  for (int y = 24; y <= 185; ++y) {
    for (int x = 0; x < 312; ++x) {
      if (x >= px && x < px + 16 && y >= py && y < py + 16) continue;
      ASSERT_EQ((*menu)[static_cast<std::size_t>(y * 320 + x)], 0) << x << "," << y;
    }
  }
  // Rows 13-22 are header strip 0 as GRAPHICS.EGA holds it.
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 312; ++x) {
      ASSERT_EQ((*menu)[static_cast<std::size_t>((13 + y) * 320 + x)], test::planar_colour(g.display.graphics, 0, 39, 10, x, y))
          << x << "," << y;
    }
  }
}

// A close compares the game with the one last saved, loaded or started: a new game
// counts as changed once its club is chosen, and a new game the manager declines keeps
// what a close would lose.
TEST(MainMenu, TheKeptGameIsTakenWhenANewGameReallyStarts) {
  test::TestRig rig(
      "until \"CHOOSE TEAM\" 1000\nline 4\nwait 10\nkey F2\n"          // chosen: changed
      "button 4\nuntil \"CHOOSE TEAM\" 100\nkey F2\n"                   // an untouched game starts again at once
      "line 5 20\nwait 10\nkey F2\n"                                        // chosen again; then touched
      "button 4\nuntil \"RE-START GAME. ARE YOU SURE?\" 100\nline 8\nwait 10\nkey F2\n"  // NO
      "topbar\nuntil \"QUIT PROGRAM?\" 100\nline 6\n");
  game::Game& g = rig.game();
  program::start_up(g, rig.session());
  std::vector<bool> changed;
  test::on_f2(g, [&] {
    changed.push_back(g.kept.differs(g.world));
    if (changed.size() == 3) g.world.system_flags() |= data::kGameTouched;
  });
  program::run_game(g);
  EXPECT_EQ(changed, (std::vector<bool>{true, false, true, true}));
  EXPECT_EQ(g.world.managed_club(), data::ClubIndex(1));  // the declined restart kept the second club
}

}  // namespace
