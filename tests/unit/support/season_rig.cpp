/*
 * Puts a game on the headless rig into a state where season code can run: the new-game set-up
 * fills the world, then the fixture sets and a uniform first eleven are laid over it. The order
 * counts, since the return sets come from the fixtures assigned just before them. Text checks read
 * the composition page back through the font.
 */
#include "support/season_rig.h"

#include "career/new_game.h"
#include "season/league_table.h"
#include "display/ega/ega_pages.h"

namespace season_test {

namespace {

// The first eleven in the places of 4-3-3, the managed club's formation after set-up.
constexpr data::Position kFirstEleven[11] = {
    data::kGoalkeeper,  data::kLeftBack,       data::kCentreDefender, data::kCentreDefender,
    data::kRightBack,   data::kLeftMidfield,   data::kCentreMidfield, data::kRightMidfield,
    data::kLeftWing,    data::kStriker,        data::kRightWing,
};

void strengthen_first_eleven(data::World& w) {
  const data::ClubRecord club = w.club(data::ClubIndex(0));
  for (int slot = 0; slot < 11; ++slot) {
    const data::PlayerRecord p = w.player(club.player(slot));
    p.position() = kFirstEleven[slot];
    p.status() = data::kPicked;
    p.tackling() = p.heading() = p.shooting() = p.control() = p.speed() = 80;
    p.fitness() = 90;
    p.height() = 10;
    p.side() = 2;
  }
}

}  // namespace

std::string clicks(int n) { return "repeat " + std::to_string(n) + "\nline 1\nend\nwait 100000\n"; }

// The snapshots keep a reference to the rig and hook its keyboard at once, so rig_ has to be
// declared, and so built, first.
SeasonRig::SeasonRig(const std::string& script) : rig_(script), snapshots_(rig_) {
  game::Game& game = rig_.game();
  data::World& world = game.world;
  for (const data::RecordNumber r : data::all_records()) world.record(data::RecordNumber(r)).age() = 25;
  world.managed_club() = data::ClubIndex(0);
  career::setup_new_game(game);
  world.managed_club_record() = data::place_of(data::ClubIndex(0));
  game.focus.current_club = data::place_of(data::ClubIndex(0));
  game.league_fixtures = season::built_in_fixtures();
  season::build_return_sets(game.league_fixtures);
  // Comes after the set-up because it overwrites whoever was dealt into slots 0 to 10.
  strengthen_first_eleven(world);
}

std::string SeasonRig::text_at(int x, int y, int count) {
  return test::read_cells(rig_.page(display::ega::kCompositionPage), rig_.game(), x, y, count);
}

}  // namespace season_test
