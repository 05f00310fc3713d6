/*
 * Draws the clubs or a squad in two columns and turns the clicked line and side back into an
 * index. The choice is left in the game's focus, where later screens and the card's printers find
 * it. The player picker lists the squad of current_club, so a club must have been chosen before.
 * Neither picker clears the text area, which lets a caller's heading stay above the list.
 */
#include "roster/pickers.h"

#include "data/squad.h"
#include "display/display.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace roster {

namespace {

constexpr int kLeftColumnX = 12;   // half-columns
constexpr int kRightColumnX = 44;
constexpr int kClubsPerColumn = 10;
constexpr int kPlayersPerColumn = 15;
constexpr int kFirstClubLine = 4;
constexpr int kFirstPlayerLine = 3;

}  // namespace

data::ClubIndex choose_team(game::Game& g) {
  for (const data::ClubIndex i : data::first_division()) {
    const int column = i.value < kClubsPerColumn ? kLeftColumnX : kRightColumnX;
    text::set_text_position(g, column, shell::text_row(kFirstClubLine + i.value % kClubsPerColumn));
    // The record is its own script: the name and the zero byte behind it.
    text::draw_layout(g, g.world.club(i).image().first(data::kNameLength + 1));
  }
  const shell::LineClick click = shell::wait_for_line(g, kFirstClubLine, kClubsPerColumn);
  const data::ClubIndex index(click.index + (click.x >= display::picker_right_column_x(g) ? kClubsPerColumn : 0));
  g.focus.current_club = data::place_of(index);
  return index;
}

std::optional<int> choose_player(game::Game& g) {
  const data::ClubRecord club = g.current_club();
  const int size = data::squad_size(club);
  // Departure: an empty squad has no line to accept, so the picker gives up.
  if (size == 0) return std::nullopt;
  text::Script names;
  for (int slot = 0; slot < size; ++slot) {
    const int column = slot < kPlayersPerColumn ? kLeftColumnX : kRightColumnX;
    names.at(column, shell::text_row(kFirstPlayerLine + slot % kPlayersPerColumn)).database_text(club.player(slot));
  }
  text::draw_layout(g, names.bytes());
  for (;;) {
    // A short squad accepts only its own lines; one of more than 15 accepts all 15, so with 20
    // players a right-hand click at index 7 gives slot 22 and is ignored.
    const shell::LineClick click = shell::wait_for_line(g, kFirstPlayerLine, std::min(size, kPlayersPerColumn));
    const int slot = click.index + (click.x >= display::picker_right_column_x(g) ? kPlayersPerColumn : 0);
    if (slot >= size) continue;  // a right-hand line with no player
    g.focus.current_player = club.player(slot);
    // Both read current_player, so they must follow its assignment.
    compute_worth(g);
    compute_wages(g);
    return slot;
  }
}

void compute_worth(game::Game& g) { g.focus.current_worth = data::worth_of(g.current_player()); }
void compute_wages(game::Game& g) { g.focus.current_wages = data::wages_of(g.current_player()); }

}  // namespace roster
