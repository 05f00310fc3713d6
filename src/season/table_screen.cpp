// The league table screen: two pages of ten clubs in league order.

#include "season/table_screen.h"

#include <optional>

#include "data/world.h"
#include "shell/screens.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

constexpr int kHeadingRow = 33;
constexpr int kColumnHeadsX = 32;
constexpr int kColumnHeadsRow = 51;
constexpr int kFirstLineRow = 69;
constexpr int kLinesPerPage = 10;
constexpr uint16_t kFieldWidth = 3;  // the seven figures fall under the column heads

constexpr TableColumn kShownColumns[] = {kPlayed, kWon, kDrawn, kLost, kGoalsFor, kGoalsAgainst, kPoints};

const char* heading_of(game::Game& g, Table table) {
  switch (table) {
    case Table::Home: return "LEAGUE TABLE HOME";
    case Table::Away: return "LEAGUE TABLE AWAY";
    case Table::Full: break;
  }
  return g.season.final_table_flag ? "FINAL TABLE" : "LEAGUE TABLE FULL";
}

// The first-division club in that league position; none only in damaged data.
std::optional<data::ClubIndex> club_in_position(game::Game& g, int position) {
  for (const data::ClubIndex club : data::first_division()) {
    if (g.world.club(club).league_position() == position) return club;
  }
  return std::nullopt;
}

void print_line(game::Game& g, Table table, int position, int row) {
  const std::optional<data::ClubIndex> found = club_in_position(g, position);
  if (!found) return;  // a position nobody holds leaves its line as it was
  const data::ClubIndex club = *found;
  text::set_text_position(g, 0, row);
  text::print_number(g, static_cast<uint16_t>(position));
  text::print_text(g, g.world.club(club).name_text());
  text::print_text(g, " ");
  for (const TableColumn column : kShownColumns) text::print_number(g, table_cell(g, table, club, column));
}

void print_page(game::Game& g, Table table, int first_position) {
  const uint16_t width = g.text.number_width;
  g.text.number_width = kFieldWidth;
  for (int line = 0; line < kLinesPerPage; ++line) {
    print_line(g, table, first_position + line, kFirstLineRow + shell::kTextLineHeight * line);
  }
  g.text.number_width = width;
}

}  // namespace

void show_league_table(game::Game& g, Table table) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script()
                           .centred(kHeadingRow, heading_of(g, table))
                           .at(kColumnHeadsX, kColumnHeadsRow)
                           .text("P  W  D  L  F  A  PTS")
                           .bytes());
  print_page(g, table, 1);
  shell::wait_for_any_line(g);
  print_page(g, table, 1 + kLinesPerPage);  // over page 1, heading and column heads kept
}

}  // namespace season
