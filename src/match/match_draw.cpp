#include "match/match_draw.h"

// The match picture on the EGA, the one back-end there is: the pitch page copied to
// the hidden display page, the players and ball in depth order, the pointer and
// marker on top, then a flip.

#include "display/ega/ega_draw.h"
#include "display/ega/ega_pages.h"
#include "match/match.h"
#include "match/tables.h"
#include "shell/screens.h"
#include "text/format.h"
#include "text/layout.h"

namespace match {

namespace {

constexpr int kHomeNameColumn = 0;
constexpr int kHomeGoalsColumn = 30;
constexpr int kAwayGoalsColumn = 48;
constexpr int kAwayNameColumn = 52;
constexpr int kLeftNamesColumn = 6;
constexpr int kRightNamesColumn = 46;
constexpr int kFirstNameRow = 118;
constexpr int kNameRowStep = 11;
constexpr int kLeftNames = 7;
constexpr int kMenuStrip = 1;

// Text printed while the pitch page is the draw page, so every frame copies it.
template <typename Print>
void on_pitch_page(game::Game& g, Print print) {
  const uint16_t page = g.display.draw_page;
  g.display.draw_page = display::kPitchPage;
  print();
  g.display.draw_page = page;
}

void print_club_name(game::Game& g, data::ClubIndex club, int column) {
  text::set_text_position(g, column, kScoreRow);
  for (const uint8_t c : g.world.club(club).name()) text::draw_char(g, c);
}

void print_at(game::Game& g, int column, int row, uint16_t value) {
  text::set_text_position(g, column, row);
  text::print_number(g, value);
}

}  // namespace

// The first frame is drawn on the second display page.
void start_drawing(game::Game& g) { g.display.draw_page = display::kDisplayPage1; }

void frame_start(game::Game& g) { display::copy_page(g, display::kPitchPage); }

void draw_object(game::Game& g, int n) {
  MatchObject& o = g.match.objects[static_cast<std::size_t>(n)];
  uint8_t f = frame_byte(o.frame);
  if (f == 0) {
    // The sequence starts over; an empty one shows frame 0.
    o.frame = o.sequence;
    f = frame_byte(o.frame);
  }
  // At y = 0 the sprite lies wholly above the screen.
  if (o.y == 0) return;
  display::draw_sprite(g, f, static_cast<uint16_t>(o.x), o.y - 16, g.display.draw_page);
  if (!o.standing()) o.frame = static_cast<uint16_t>(o.frame + 1);
}

void draw_objects(game::Game& g) {
  MatchState& m = g.match;
  auto y_of = [&m](uint8_t n) { return m.objects[n].y; };
  // Swapping equal neighbours too: objects level with each other may change order.
  for (int pass = 0; pass < kDrawListSize; ++pass) {
    for (std::size_t i = 0; i + 1 < kDrawListSize; ++i) {
      if (y_of(m.draw_list[i]) >= y_of(m.draw_list[i + 1])) std::swap(m.draw_list[i], m.draw_list[i + 1]);
    }
  }
  for (const uint8_t n : m.draw_list) draw_object(g, n);
}

void draw_kick_marker(game::Game& g) {
  uint8_t& v = g.kick_length[kManagedSide];
  if (v == 0) v = 2;
  if (v >= 100) v = 100;
  MatchObject& marker = g.match.objects[kMarker];
  marker.x = static_cast<int16_t>(163 + v + v / 2);
  draw_object(g, kMarker);
}

void show_frame(game::Game& g) {
  display::set_display_start(g, g.display.draw_page);
  g.display.draw_page ^= display::kDisplayPage1;
}

void blank_clock(game::Game& g) {
  on_pitch_page(g, [&g] {
    text::set_text_position(g, kClockColumn, kScoreRow);
    text::print_text(g, "  ");
  });
}

void draw_score_line(game::Game& g) {
  const game::MatchRecord& r = *g.match.record;
  on_pitch_page(g, [&g, &r] {
    print_club_name(g, r.home, kHomeNameColumn);
    print_at(g, kHomeGoalsColumn, kScoreRow, r.home_goals);
    print_at(g, kAwayGoalsColumn, kScoreRow, r.away_goals);
    print_club_name(g, r.away, kAwayNameColumn);
  });
  draw_clock(g);
}

void draw_clock(game::Game& g) {
  on_pitch_page(g, [&g] { print_at(g, kClockColumn, kScoreRow, g.match.game_minute); });
}

void draw_team_sheet(game::Game& g) {
  on_pitch_page(g, [&g] {
    for (int i = 0; i < kSlots; ++i) {
      const bool left = i < kLeftNames;
      const int row = kFirstNameRow + kNameRowStep * (left ? i : i - kLeftNames);
      text::set_text_position(g, left ? kLeftNamesColumn : kRightNamesColumn, row);
      text::print_db_string(g, g.match.team_sheet[static_cast<std::size_t>(i)].value);
    }
    for (int row : {kFirstNameRow + 4 * kNameRowStep, kFirstNameRow + 5 * kNameRowStep}) {
      text::set_text_position(g, kRightNamesColumn, row);
      text::print_text(g, "SUB");
    }
  });
}

void restore_menu_display(game::Game& g) {
  display::set_display_start(g, display::kDisplayPage0);
  g.display.back_page = display::kDisplayPage1;
  g.display.draw_page = display::kCompositionPage;
  display::show_picture(g, g.display.picture, display::kDisplayPage0);
  shell::draw_header_strip(g, kMenuStrip);
}

}  // namespace match
