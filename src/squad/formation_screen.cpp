#include "squad/formation_screen.h"

#include "season/record.h"

namespace squad {

namespace {

constexpr int kFormationStrip = 3;

void draw_formation_screen(game::Game& g) {
  shell::draw_header_strip(g, kFormationStrip);
  shell::clear_text_area(g);
}

constexpr shell::Handler kFormationHandlers[] = {season::back_to_hub, choose_formation, pick_players, change_position};

}  // namespace

// The top bar and the first three buttons.
const shell::ScreenDescriptor kFormationScreen{draw_formation_screen, shell::ZoneTable(shell::kHeaderZones, 4),
                                               kFormationHandlers};

}  // namespace squad
