#include "squad/pick_list.h"

#include <string>

#include "data/squad.h"
#include "data/value_lists.h"
#include "squad/team_rating.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"

namespace squad {

namespace {

constexpr int kEleven = 11;
constexpr int kSlotsPerColumn = 15;
constexpr int kLeftColumnX = 2;   // half-columns
constexpr int kRightColumnX = 38;
constexpr int kRightColumnPixel = 160;
constexpr int kFirstListRow = 42;
constexpr std::size_t kStatusWidth = 4;
// The cursor moves on this much between status and name: two character cells on the
// EGA, one on the CGA, whose cursor counts two units a character.
constexpr uint16_t kGap = 2;

constexpr int kHeadingLine = 1;
constexpr int kLinesWaited = 17;  // lines 1-17
constexpr int kFirstSlotIndex = 2;  // line 3 within the run from line 1

void draw_heading(game::Game& g) {
  const data::ClubRecord club = g.world.managed();
  const auto picked = static_cast<uint16_t>(data::count_picked(g.world, club));
  const uint16_t strength = squad::team_strength(g, g.world.managed_club());
  // A space after each number covers the last digit of a longer one.
  text::draw_layout(g, text::Script()
                           .at(0, 24).text("PLAYERS PICKED = ").word_number(picked).text(" ")
                           .at(42, 24).text("TT = ").word_number(strength).text(" ")
                           .at(68, 24).text("EXIT")
                           .bytes());
}

// The status text held to its four cells, so that the name always starts in the same place.
std::string status_cell(uint8_t status) {
  std::string cell(text::nth_string(data::kStatusShortNames, status));
  cell.resize(kStatusWidth, ' ');
  return cell;
}

void draw_list(game::Game& g) {
  const data::ClubRecord club = g.world.managed();
  for (int slot = 0; slot < data::squad_size(club); ++slot) {
    const data::PlayerRef ref = club.player(slot);
    const int x = slot < kSlotsPerColumn ? kLeftColumnX : kRightColumnX;
    text::draw_layout(g, text::Script()
                             .at(x, kFirstListRow + shell::kTextLineHeight * (slot % kSlotsPerColumn))
                             .text(status_cell(g.world.player(ref).status()))
                             .bytes());
    g.text.cursor = static_cast<uint16_t>(g.text.cursor + kGap);
    text::print_db_string(g, ref.value);
  }
}

void draw_pick_list(game::Game& g) {
  draw_heading(g);
  draw_list(g);
}

// Drops a picked player or picks an available one while fewer than eleven are in;
// says whether anything changed.
bool toggle(game::Game& g, int slot) {
  const data::ClubRecord club = g.world.managed();
  if (slot >= data::squad_size(club)) return false;
  data::PlayerRecord p = g.world.player(club.player(slot));
  if (p.status() == data::kPicked) {
    p.status() = data::kAvailable;
    return true;
  }
  if (p.status() == data::kAvailable && data::count_picked(g.world, club) < kEleven) {
    p.status() = data::kPicked;
    return true;
  }
  return false;
}

}  // namespace

shell::ScreenResult pick_players(game::Game& g) {
  shell::clear_text_area(g);
  draw_pick_list(g);
  for (;;) {
    const shell::LineClick click = shell::wait_for_line(g, kHeadingLine, kLinesWaited);
    if (click.index == 0) break;
    if (click.index < kFirstSlotIndex) continue;  // line 2 holds nothing
    const int slot = click.index - kFirstSlotIndex + (click.x >= kRightColumnPixel ? kSlotsPerColumn : 0);
    if (toggle(g, slot)) draw_pick_list(g);  // printed over the old heading and list
  }
  shell::clear_text_area(g);
  return shell::kStay;
}

}  // namespace squad
