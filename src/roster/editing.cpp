/*
 * Runs the change menu and its two editors, one for a club's name and one for a player's card. The
 * pickers put the chosen club or player into the game's focus, and the editors write each typed or
 * picked value straight into that record. The player editor goes round from card to click to
 * prompt, so a change shows on the next card, until EXIT is clicked.
 */
#include "roster/editing.h"

#include "data/value_lists.h"
#include "roster/pickers.h"
#include "roster/player_card.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"
#include "text/text_entry.h"

namespace roster {

namespace {

constexpr int kEntryLength = 12;
constexpr int kNumberDigits = 2;
constexpr int kListX = 40;
constexpr int kFirstHeightLine = 2;
constexpr int kHeightChoices = 15;
constexpr int kFirstSideLine = 3;
constexpr int kSideChoices = 3;
constexpr int kExitLine = 18;

// The item to change, chosen by the clicked line and its x.
enum class Item { None, Name, Age, Speed, Height, Side, Fitness, Morale, Tackling, Heading, Shooting, Control, Exit };

Item item_at(int line, int x) {
  switch (line) {
    case 1: return Item::Name;
    case 3: return Item::Age;
    case 9: return x < 88 ? Item::Speed : x < 184 ? Item::Height : Item::Side;
    case 10: return x < 88 ? Item::Fitness : Item::Morale;
    case 12: return Item::Tackling;
    case 13: return Item::Heading;
    case 14: return Item::Shooting;
    case 15: return Item::Control;
    case kExitLine: return Item::Exit;
    default: return Item::None;
  }
}

// A name field: the prompt, the present name, and the typed text below them.
std::optional<std::string> type_name(game::Game& g, int x, std::string_view present) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script().at(x, 42).text("TYPE NEW TEXT").bytes());
  // Departure: the present name was printed as part of the script; a name read from a
  // file may hold any bytes, so it is drawn as characters.
  text::set_text_position(g, x, 60);
  text::print_name(g, present);
  text::set_text_position(g, x, 78);
  return text::enter_text(g, kEntryLength);
}

uint8_t type_number(game::Game& g, std::string_view word) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script().at(14, 42).text("KEY IN DATA FOR").at(14, 60).text(word).bytes());
  text::set_text_position(g, 14, 78);
  return static_cast<uint8_t>(text::enter_number(g, kNumberDigits));  // two digits: 0-99
}

uint8_t choose_height(game::Game& g) {
  shell::clear_text_area(g);
  text::Script list;
  list.at(2, 42).text("CHANGE HEIGHT TO?");
  // The shortest height (index 0) is not offered.
  for (int h = 1; h <= kHeightChoices; ++h) list.at(kListX, shell::text_row(kFirstHeightLine + h - 1)).text(text::nth_string(data::kHeightNames, h));
  text::draw_layout(g, list.bytes());
  return static_cast<uint8_t>(1 + shell::wait_for_line(g, kFirstHeightLine, kHeightChoices).index);
}

uint8_t choose_side(game::Game& g) {
  shell::clear_text_area(g);
  text::Script list;
  list.at(6, 42).text("CHANGE SIDE TO?");
  for (int s = 0; s < kSideChoices; ++s) list.at(kListX, shell::text_row(kFirstSideLine + s)).text(text::nth_string(data::kSideNames, s));
  text::draw_layout(g, list.bytes());
  return static_cast<uint8_t>(shell::wait_for_line(g, kFirstSideLine, kSideChoices).index);
}

void change_item(game::Game& g, Item item) {
  // A view of the record in the game, not a copy: the assignments below change the player at once,
  // although p itself is const.
  const data::PlayerRecord p = g.current_player();
  switch (item) {
    case Item::Name:
      // Without a typed name the old one stays.
      if (const auto name = type_name(g, 14, p.name_text())) p.set_name(*name);
      break;
    case Item::Age: p.age() = type_number(g, "AGE"); break;
    case Item::Speed: p.speed() = type_number(g, "SPEED"); break;
    case Item::Fitness: p.fitness() = type_number(g, "FITNESS"); break;
    case Item::Morale: p.morale() = type_number(g, "MORALE"); break;
    case Item::Tackling: p.tackling() = type_number(g, "TACKLING"); break;
    case Item::Heading: p.heading() = type_number(g, "HEADING"); break;
    case Item::Shooting: p.shooting() = type_number(g, "SHOOTING"); break;
    case Item::Control: p.control() = type_number(g, "CONTROL"); break;
    case Item::Height: p.height() = choose_height(g); break;
    case Item::Side: p.side() = choose_side(g); break;
    case Item::None:
    case Item::Exit: break;
  }
}

// The card prints the worth held in the focus without computing it, so it is renewed first;
// otherwise the figure from before the last change would show. The prompts come last because
// drawing the card clears the text area.
void show_editable_card(game::Game& g) {
  compute_worth(g);
  show_player_card(g);
  text::draw_layout(g, text::Script().at(34, 150).text("CLICK ON DATA").at(38, 159).text("TO CHANGE").at(68, 177).text("EXIT").bytes());
}

}  // namespace

shell::ScreenResult edit_team_name(game::Game& g) {
  shell::clear_text_area(g);
  choose_team(g);
  const data::ClubRecord club = g.current_club();
  if (const auto name = type_name(g, 16, club.name_text())) club.set_name(*name);
  return shell::end_screen(g);
}

shell::ScreenResult edit_player_details(game::Game& g) {
  shell::clear_text_area(g);
  text::print_centred(g, 33, "CHOOSE TEAM");
  choose_team(g);
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script().at(2, 24).text("CHOSEN TEAM:").call(text::Routine::PrintClubName).bytes());
  // Departure: a club with nobody in its squad has no card to edit; the menu ends.
  if (!choose_player(g)) return shell::end_screen(g);
  for (;;) {
    show_editable_card(g);
    const shell::LineClick click = shell::wait_for_line(g, 1, kExitLine);
    // The click's index counts from 0, item_at from 1. A line without an item gives None, which
    // changes nothing and just has the card drawn again.
    const Item item = item_at(click.index + 1, click.x);
    if (item == Item::Exit) return shell::end_screen(g);
    change_item(g, item);
  }
}

namespace {

void draw_change_menu(game::Game& g) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script()
                           .centred(33, "CHANGE")
                           .centred(69, "TEAM NAMES")
                           .centred(87, "PLAYER DETAILS")
                           .centred(105, "EXIT")
                           .bytes());
}

// Zones and handlers pair up by position, and each zone covers the nine pixel rows of its text in
// draw_change_menu: 87 to 95 is PLAYER DETAILS. Moving or adding an entry means changing all three
// alike.
constexpr shell::ClickZone kChangeZones[] = {{0, 69, 319, 77}, {0, 87, 319, 95}, {0, 105, 319, 113}};
constexpr shell::Handler kChangeHandlers[] = {edit_team_name, edit_player_details, shell::end_screen};
const shell::ScreenDescriptor kChangeMenu{draw_change_menu, kChangeZones, kChangeHandlers};

}  // namespace

void change_menu(game::Game& g) {
  g.world.system_flags() |= data::kGameTouched;  // a later restart asks first, changed or not
  shell::run_screen(g, kChangeMenu);
  shell::clear_text_area(g);
}

}  // namespace roster
