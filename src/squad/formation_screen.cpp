/*
 * Draws the formation page: its header strip first, then an empty text area.
 */
#include "squad/formation_screen.h"

#include "shell/screens.h"

namespace squad {

namespace {

constexpr int kFormationStrip = 3;

}  // namespace

void draw_formation_screen(game::Game& g) {
  shell::draw_header_strip(g, kFormationStrip);
  shell::clear_text_area(g);
}

}  // namespace squad
