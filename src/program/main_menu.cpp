#include "program/main_menu.h"

#include "career/new_game.h"
#include "roster/editing.h"
#include "saves/saved_game.h"
#include "season/hub.h"
#include "shell/ask.h"
#include "shell/startup.h"
#include "display/display.h"

namespace program {

namespace {

using shell::kStay;
using shell::ScreenResult;

// The rows of the two answers, to x 638.
constexpr shell::ClickZone answer_zone(int row) {
  return {0, static_cast<uint16_t>(row), 638, static_cast<uint16_t>(row + shell::kTextLineHeight - 1)};
}
constexpr shell::ClickZone kQuitZones[] = {answer_zone(shell::kYesRow), answer_zone(shell::kNoRow)};
constexpr int kYes = 0;

// Answered on zones of its own rather than through ask_yes_no, whose wait starts over
// (and waits for the button's release) after a click off the answers.
ScreenResult quit_question(game::Game& g) {
  shell::clear_text_area(g);
  shell::draw_yes_no_question(g, "QUIT PROGRAM?");
  const shell::ZoneClick answer = shell::wait_for_zone(g, kQuitZones);
  shell::clear_text_area(g);
  return answer.zone == kYes ? ScreenResult{true, nullptr} : kStay;
}

ScreenResult change_menu(game::Game& g) {
  roster::change_menu(g);
  return kStay;
}

// A game written or read whole is the one a close compares with.
ScreenResult load_game(game::Game& g) {
  if (saves::load_game(g)) g.kept.take(g.world);
  return kStay;
}

ScreenResult save_game(game::Game& g) {
  if (saves::save_game(g)) g.kept.take(g.world);
  return kStay;
}

ScreenResult new_game(game::Game& g) {
  start_new_game(g);
  return kStay;
}

// The hub's way back leads to the main menu, drawn again.
ScreenResult season_hub(game::Game& g) {
  shell::run_screen(g, season::kSeasonHub);
  draw_main_menu(g);
  return kStay;
}

constexpr shell::Handler kMainMenuHandlers[] = {quit_question, change_menu, load_game, save_game, new_game, season_hub};

}  // namespace

const shell::ScreenDescriptor kMainMenu{draw_main_menu, shell::kHeaderZones, kMainMenuHandlers};

void draw_main_menu(game::Game& g) {
  shell::draw_header_strip(g, 0);
  shell::clear_text_area(g);
}

// At the club choice a close loses nothing (the manager has given the old game up);
// once a club is chosen, the new game counts as changed until it is saved.
void start_new_game(game::Game& g) {
  if (!career::restart_agreed(g)) return;
  g.kept.take(g.world);
  career::new_game(g);
}

void run_game(game::Game& g) {
  for (;;) {
    try {
      shell::draw_header_strip(g, 0);
      g.world.system_flags() &= static_cast<uint8_t>(~data::kGameTouched);
      start_new_game(g);
      shell::run_screen(g, kMainMenu);
      return;
    } catch (const shell::Restart&) {
      // Every screen that was open has been abandoned; a new game starts on the
      // menus' page, whatever page the abandoned code was drawing on.
      display::draw_menus(g);
    }
  }
}

}  // namespace program
