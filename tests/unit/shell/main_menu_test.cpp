// The main menu as the manager first sees it, with the real data files.

#include <gtest/gtest.h>

#include "display/ega/ega_draw.h"
#include "shell/input.h"
#include "shell/startup.h"
#include "support/planes.h"
#include "support/test_rig.h"

namespace {

TEST(MainMenu, AfterTheClubChoiceItShowsStripZeroOverAnEmptyTextArea) {
  // F2 makes the test look at the screen once the menu is up; then the game quits.
  test::TestRig rig("until \"CHOOSE TEAM\" 1000\nline 4\nwait 10\nmove 300 190\nwait 5\nkey F2\ntopbar\nline 6\n");
  game::Game& g = rig.game();
  shell::start_up(g);
  std::optional<host::Picture> menu;
  int px = 0, py = 0;
  test::on_f2(g, [&] {
    menu = rig.shown();
    px = g.input.pointer_x;
    py = g.input.pointer_y;
  });
  shell::run_game(g);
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

}  // namespace
