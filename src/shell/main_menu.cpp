/*
 * Runs the outermost menu: the top bar asks whether to quit, and the five buttons call hooks that
 * open the rest of the program. The button handlers stay, so the menu waits again once a hook
 * returns. Only YES leaves, with no continuation, which returns control to whoever ran the screen.
 */
#include "shell/main_menu.h"

#include "text/layout.h"
#include "text/script.h"

namespace shell {

namespace {

// The zones begin at the pixel rows where the question draws YES and NO, so text and zones must
// move together.
constexpr ClickZone kQuitZones[] = {{0, 69, 638, 77}, {0, 87, 638, 95}};
constexpr int kYes = 0;

ScreenResult quit_question(game::Game& g) {
  clear_text_area(g);
  text::draw_layout(g, text::Script().centred(51, "QUIT PROGRAM?").centred(69, "YES").centred(87, "NO").bytes());
  const ZoneClick answer = wait_for_zone(g, kQuitZones);
  clear_text_area(g);
  return answer.zone == kYes ? ScreenResult{true, nullptr} : kStay;
}

// The buttons open what the layers above the shell provide; all keep the menu running.
template <game::Hook game::Links::*link>
ScreenResult open(game::Game& g) {
  (g.links.*link)(g);
  return kStay;
}

constexpr Handler kMainMenuHandlers[] = {quit_question,
                                         open<&game::Links::change_menu>,
                                         open<&game::Links::load_game>,
                                         open<&game::Links::save_game>,
                                         open<&game::Links::new_game>,
                                         open<&game::Links::season_hub>};

}  // namespace

void draw_main_menu(game::Game& g) {
  draw_header_strip(g, 0);
  clear_text_area(g);
}

const ScreenDescriptor kMainMenu{draw_main_menu, kHeaderZones, kMainMenuHandlers};

}  // namespace shell
