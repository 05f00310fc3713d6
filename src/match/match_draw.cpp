#include "match/match_draw.h"

// The match picture, whichever display draws it: the depth order, the animation,
// and the text beside the pitch.

#include "display/match_frame.h"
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
constexpr int kMarkerY = 195;
constexpr int kMenuStrip = 1;

void print_club_name(game::Game& g, data::ClubIndex club, int column) {
  text::set_text_position(g, column, kScoreRow);
  for (const uint8_t c : g.world.club(club).name()) text::draw_char(g, c);
}

void print_at(game::Game& g, int column, int row, uint16_t value) {
  text::set_text_position(g, column, row);
  text::print_number(g, value);
}

}  // namespace

void start_drawing(game::Game& g) { display::begin_match(g); }
void frame_start(game::Game& g) { display::begin_match_frame(g); }

// The marker object stands where the length puts it on either display; the EGA draws it
// as a sprite of the frame, the CGA a marker of its own.
void draw_kick_marker(game::Game& g) {
  uint8_t& v = g.kick_length[kManagedSide];
  if (v == 0) v = 2;
  const uint8_t longest = display::longest_kick_marker(g);
  if (v >= longest) v = longest;
  MatchObject& marker = g.match.objects[kMarker];
  marker.x = static_cast<int16_t>(marker_x(v));
  if (display::kick_marker_is_sprite(g)) {
    draw_object(g, kMarker);
  } else {
    display::draw_own_kick_marker(g, marker.x);
  }
}

void reset_kick_marker(game::Game& g) {
  MatchObject& marker = g.match.objects[kMarker];
  marker.y = kMarkerY;
  marker.flags = kStanding;
  marker.frame = marker.sequence = kMarkerSequence;
  display::redraw_own_kick_marker(g);
}

// Only where the background kept the last game's clock.
void blank_clock(game::Game& g) {
  if (!display::match_background_kept(g)) return;
  display::print_on_match_background(g, [](game::Game& gm) {
    text::set_text_position(gm, kClockColumn, kScoreRow);
    text::print_text(gm, "  ");
  });
}

void end_drawing(game::Game& g) { display::end_match(g); }

void restore_menu_display(game::Game& g) {
  display::show_menu_background(g);
  shell::draw_header_strip(g, kMenuStrip);
}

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
  display::draw_match_sprite(g, f, static_cast<uint16_t>(o.x), o.y);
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

void draw_score_line(game::Game& g) {
  display::print_on_match_background(g, [](game::Game& gm) {
    const data::MatchRecord& r = *gm.match.record;
    print_club_name(gm, r.home, kHomeNameColumn);
    print_at(gm, kHomeGoalsColumn, kScoreRow, r.home_goals);
    print_at(gm, kAwayGoalsColumn, kScoreRow, r.away_goals);
    print_club_name(gm, r.away, kAwayNameColumn);
  });
  draw_clock(g);
}

void draw_clock(game::Game& g) {
  display::print_on_match_background(g, [](game::Game& gm) { print_at(gm, kClockColumn, kScoreRow, gm.match.game_minute); });
}

void draw_team_sheet(game::Game& g) {
  display::print_on_match_background(g, [](game::Game& gm) {
    for (int i = 0; i < kSlots; ++i) {
      const bool left = i < kLeftNames;
      const int row = kFirstNameRow + kNameRowStep * (left ? i : i - kLeftNames);
      text::set_text_position(gm, left ? kLeftNamesColumn : kRightNamesColumn, row);
      text::print_db_string(gm, gm.match.team_sheet[static_cast<std::size_t>(i)].value);
    }
    for (int row : {kFirstNameRow + 4 * kNameRowStep, kFirstNameRow + 5 * kNameRowStep}) {
      text::set_text_position(gm, kRightNamesColumn, row);
      text::print_text(gm, "SUB");
    }
  });
}

}  // namespace match
