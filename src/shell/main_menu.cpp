#include "shell/main_menu.h"

#include "data/editing.h"
#include "data/new_game.h"
#include "data/saved_game.h"
#include "season/hub.h"
#include "text/layout.h"
#include "text/script.h"

namespace shell {

namespace {

constexpr ClickZone kQuitZones[] = {{0, 69, 638, 77}, {0, 87, 638, 95}};
constexpr int kYes = 0;

ScreenResult quit_question(game::Game& g) {
  clear_text_area(g);
  text::draw_layout(g, text::Script().centred(51, "QUIT PROGRAM?").centred(69, "YES").centred(87, "NO").bytes());
  const ZoneClick answer = wait_for_zone(g, kQuitZones);
  clear_text_area(g);
  return answer.zone == kYes ? ScreenResult{true, nullptr} : kStay;
}

ScreenResult change_menu(game::Game& g) {
  g.world.system_flags() |= data::kGameTouched;  // a later restart asks first, changed or not
  run_screen(g, kChangeMenu);
  clear_text_area(g);
  return kStay;
}

ScreenResult season_hub(game::Game& g) {
  run_screen(g, season::kSeasonHub);
  return kStay;
}

ScreenResult restart(game::Game& g) {
  data::new_game(g);
  return kStay;
}

constexpr Handler kMainMenuHandlers[] = {quit_question, change_menu, data::load_game, data::save_game, restart,
                                         season_hub};

void draw_change_menu(game::Game& g) {
  clear_text_area(g);
  text::draw_layout(g, text::Script()
                           .centred(33, "CHANGE")
                           .centred(69, "TEAM NAMES")
                           .centred(87, "PLAYER DETAILS")
                           .centred(105, "EXIT")
                           .bytes());
}

constexpr ClickZone kChangeZones[] = {{0, 69, 319, 77}, {0, 87, 319, 95}, {0, 105, 319, 113}};
constexpr Handler kChangeHandlers[] = {data::edit_team_name, data::edit_player_details, end_screen};

}  // namespace

void draw_main_menu(game::Game& g) {
  draw_header_strip(g, 0);
  clear_text_area(g);
}

const ScreenDescriptor kMainMenu{draw_main_menu, kHeaderZones, kMainMenuHandlers};
const ScreenDescriptor kChangeMenu{draw_change_menu, kChangeZones, kChangeHandlers};

}  // namespace shell
