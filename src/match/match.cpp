#include "match/match.h"

// Entry and exit of the match view, its set-up, the frame loop and the clock.

#include <iterator>
#include <utility>

#include "data/world.h"
#include "display/display.h"
#include "display/match_frame.h"
#include "match/match_draw.h"
#include "match/movement.h"
#include "match/opponent.h"
#include "match/pointer.h"
#include "match/restarts.h"

namespace match {

namespace {

using data::kAwayWin, data::kDraw, data::kHomeWin;
constexpr uint16_t kHalfTime = 45;
constexpr uint16_t kFullTimeMinute = 90;

// The eleven PICKED players in squad order, then sorted by position: eleven passes
// over the ten pairs, swapping on greater or equal.
void build_team_sheet(game::Game& g) {
  MatchState& m = g.match;
  const data::ClubRecord club = g.world.managed();
  m.team_sheet = {};
  int taken = 0;
  for (int s = 0; s < data::kSquadSlots && taken < kSlots; ++s) {
    const data::PlayerRef ref = club.player(s);
    if (ref != data::kNoPlayer && g.world.player(ref).status() == data::kPicked) m.team_sheet[static_cast<std::size_t>(taken++)] = ref;
  }
  for (int pass = 0; pass < kSlots; ++pass) {
    for (std::size_t i = 0; i + 1 < kSlots; ++i) {
      const uint8_t first = g.world.player(m.team_sheet[i]).position();
      const uint8_t second = g.world.player(m.team_sheet[i + 1]).position();
      if (first >= second) std::swap(m.team_sheet[i], m.team_sheet[i + 1]);
    }
  }
}

using StateRoutine = void (*)(game::Game&);
constexpr StateRoutine kStateRoutines[] = {
    opponent_behaviour,    kick_off,          corner_to_opponent, goal_kick_to_managed, goal_kick_to_opponent,
    corner_to_managed,     throw_in_to_opponent, throw_in_to_managed, full_time,
};

}  // namespace

uint8_t& managed_goals(game::Game& g) {
  data::MatchRecord& r = *g.match.record;
  return g.match.managed_is_home ? r.home_goals : r.away_goals;
}

uint8_t& opponent_goals(game::Game& g) {
  data::MatchRecord& r = *g.match.record;
  return g.match.managed_is_home ? r.away_goals : r.home_goals;
}

void match_view(game::Game& g, data::MatchRecord& record) {
  match_setup(g, record);
  while (run_frame(g)) {
  }
  match_exit(g);
}

void match_setup(game::Game& g, data::MatchRecord& record) {
  MatchState& m = g.match;
  m.record = &record;
  g.world.system_flags() |= data::kMatchRunning;
  start_drawing(g);
  build_team_sheet(g);
  record.home_goals = record.away_goals = 0;
  m.managed_is_home = record.home == g.world.managed_club();
  m.half_time_done = 0;
  m.game_minute = 0;
  m.match_over = 0;
  set_state(g, kKickOff);
  m.pointer().flags |= kStanding;
  blank_clock(g);
  draw_score_line(g);
  draw_team_sheet(g);
}

bool run_frame(game::Game& g) {
  apply_clock_rules(g);
  run_state_routine(g);
  frame_start(g);
  move_players(g);
  move_ball(g);
  draw_objects(g);
  update_match_pointer(g);
  draw_kick_marker(g);
  // The clock's rule sees the ticks before this frame passes, and prints a new minute
  // where the frames are built (the EGA's next frame shows it, the CGA's this one).
  tick_clock(g);
  display::show_match_frame(g);
  display::next_frame(g);
  return !g.match.match_over;
}

void match_exit(game::Game& g) {
  MatchState& m = g.match;
  end_drawing(g);
  // The menus' screen is up before their picture is put on it.
  if (display::shown_after_frame(g)) display::next_frame(g);
  restore_menu_display(g);
  const uint8_t ours = managed_goals(g), theirs = opponent_goals(g);
  uint8_t code = ours == theirs ? kDraw : ours > theirs ? kHomeWin : kAwayWin;
  // Counted from the home club's side.
  if (!m.managed_is_home) code = static_cast<uint8_t>(4 - code);
  m.record->result = code;
  m.record = nullptr;
  g.world.system_flags() &= static_cast<uint8_t>(~data::kMatchRunning);
}

void apply_clock_rules(game::Game& g) {
  MatchState& m = g.match;
  if (m.game_minute == kFullTimeMinute) {
    // Every frame of minute 90 starts the walk-off afresh.
    set_state(g, kFullTime);
  } else if (m.game_minute == kHalfTime && !m.half_time_done) {
    m.half_time_done = 1;
    m.last_touch_side = static_cast<uint8_t>(m.kickoff_side ^ 1);
    set_state(g, kKickOff);
  }
}

void run_state_routine(game::Game& g) {
  const uint16_t n = g.match.number();
  if (n < std::size(kStateRoutines)) kStateRoutines[n](g);
}

void kick_off(game::Game& g) {
  MatchState& m = g.match;
  if (!(m.state & kPrepared)) {
    place_for_kickoff(g);
    m.state |= kPrepared;
  }
  if (!all_arrived(g)) return;
  m.kickoff_side = m.last_touch_side;
  set_state(g, kPlay);
  m.ball_travel = 0;
  m.minute_ticks = g.season.watch_length == season::kShortWatch ? kShortMinute : kFullMinute;
  m.minute_started_at = static_cast<uint16_t>(g.pc.tick_count());  // the low word of the count
}

void tick_clock(game::Game& g) {
  MatchState& m = g.match;
  // The clock stands while the players walk to a kick-off.
  if (m.number() == kKickOff) return;
  const auto count = static_cast<uint16_t>(g.pc.tick_count());
  // Only the low 8 bits of the ticks since the minute began count.
  if (static_cast<uint8_t>(count - m.minute_started_at) < m.minute_ticks) return;
  m.game_minute = static_cast<uint16_t>(m.game_minute + 1);
  m.minute_started_at = count;
  draw_clock(g);
}

void check_ball_out(game::Game& g) {
  MatchState& m = g.match;
  if (m.number() != kPlay) return;
  MatchObject& ball = m.ball();
  const int x = ball.x, y = ball.y;
  m.last_ball_x = ball.x;
  m.last_ball_y = ball.y;
  // The touchlines first: a ball out at a corner is a throw-in.
  if (y <= 11 || y >= 106) {
    set_state(g, static_cast<uint16_t>(kThrowInToOpponent + m.last_touch_side));
    return;
  }
  const bool goal_mouth = y >= 49 && y <= 64;
  // Both goal lines slant: further out towards the near touchline.
  if (x <= 20 && x <= (116 - y) / 5) {
    if (!goal_mouth) {
      set_state(g, static_cast<uint16_t>(kCornerToOpponent + m.last_touch_side));
      return;
    }
    ball.y = 0;
    opponent_goals(g) = static_cast<uint8_t>(opponent_goals(g) + 1);  // 8-bit counter
    draw_score_line(g);
    m.last_touch_side = kManagedSide;
    set_state(g, kKickOff);
    return;
  }
  if (x >= 290 && x >= (y + 1439) / 5) {
    if (!goal_mouth) {
      set_state(g, static_cast<uint16_t>(kGoalKickToOpponent + m.last_touch_side));
      return;
    }
    ball.y = 0;
    managed_goals(g) = static_cast<uint8_t>(managed_goals(g) + 1);
    draw_score_line(g);
    m.last_touch_side = kOpponentSide;
    set_state(g, kKickOff);
  }
}

}  // namespace match
