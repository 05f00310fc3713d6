/*
 * Builds a match that is ready to run, then lets a test arrange and advance it. The constructor
 * fills in the squad, formation, names and match record before match_setup runs, and the other
 * methods work on the match state after that. Positions are set through one routine, and frames
 * run only when a test asks for them.
 */
#include "support/match_rig.h"

#include "support/squad_builder.h"
#include "display/ega/ega_pages.h"

namespace match_test {

namespace {

// Positions given out of order, so that the team sheet has to sort them.
constexpr uint8_t kPositions[11] = {data::kStriker,       data::kGoalkeeper,    data::kRightWing,  data::kLeftBack,
                                    data::kCentreDefender, data::kLeftMidfield, data::kRightBack,  data::kLeftWing,
                                    data::kCentreMidfield, data::kRightMidfield, data::kCentreDefender};

}  // namespace

MatchRig::MatchRig(bool managed_at_home, uint8_t formation, pc::Adapter adapter) : rig_(adapter, "wait 10000000\n") {
  game::Game& game = rig_.game();
  game.world.system_flags() = game.pc.mouse().reset() == 0xFFFF ? data::kMousePresent : 0;
  std::vector<test::PlayerTemplate> squad;
  // A reserve first: only PICKED players make the sheet.
  squad.push_back({data::kGoalkeeper, data::kAvailable});
  for (uint8_t p : kPositions) squad.push_back({p});
  squad.push_back({data::kStriker, data::kPicked});  // a twelfth picked player is left out
  test::give_squad(game, kManaged, 1, squad);
  test::make_managed(game, kManaged);
  game.world.managed().formation() = formation;
  game.world.club(kManaged).set_name("MANAGED FC");
  game.world.club(kOpponent).set_name("VISITORS");
  record_.home = managed_at_home ? kManaged : kOpponent;
  record_.away = managed_at_home ? kOpponent : kManaged;
  // Starting from 9 rather than 0 lets a cleared score be told from one left alone.
  record_.home_goals = record_.away_goals = 9;
  game.season.watch_length = 2;
  match::match_setup(game, record_);
}

void MatchRig::freeze_in_play(int bx, int by) {
  match::set_state(g(), match::kPlay);
  for (int n = match::kFirstManaged; n < match::kFirstManaged + match::kPlayerCount; ++n) object(n).flags = match::kStanding;
  ball().x = static_cast<int16_t>(bx);
  ball().y = static_cast<int16_t>(by);
  m().ball_travel = 0;
}

// The target is the player's own position, so there is nowhere to walk. The flag must be set after
// walk, which clears all flags.
void MatchRig::place(match::MatchObject& o, int x, int y) {
  walk(o, x, y, x, y);
  o.flags = match::kStanding;
}

void MatchRig::walk(match::MatchObject& o, int x, int y, int tx, int ty) {
  o.x = static_cast<int16_t>(x);
  o.y = static_cast<int16_t>(y);
  o.target_x = static_cast<int16_t>(tx);
  o.target_y = static_cast<int16_t>(ty);
  o.flags = 0;
}

// Counts the frames run before the change is seen: 0 if the state already differs. The state is
// not checked again after the last frame, so limit can also mean a change in that very frame.
int MatchRig::frames_until_not(uint16_t from, int limit) {
  for (int f = 0; f < limit; ++f) {
    if (m().number() != from) return f;
    match::run_frame(g());
  }
  return limit;
}

std::string MatchRig::pitch_text(int x, int y, int count) {
  if (g().pc.adapter() == pc::Adapter::Cga) return test::cga_cells(g(), x / 4, y, count);
  return test::read_cells(rig_.page(display::ega::kPitchPage), g(), x / 4, y, count);  // pixel x to half-columns
}

}  // namespace match_test
