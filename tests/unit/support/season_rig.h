#pragma once
// A game ready for the season's screens: squads dealt, the fixture sets built, the
// managed club (club 0) with a strong first eleven, and the game's own input routine
// reading the script. Text on the composition page can be read cell by cell.

#include <string>
#include <vector>

#include "game/game.h"
#include "support/screen_check.h"
#include "support/test_rig.h"

namespace season_test {

// A script of `n` clicks on text line 1, then a long wait.
std::string clicks(int n);

class SeasonRig {
 public:
  explicit SeasonRig(const std::string& script);
  game::Game& g() { return rig_.game(); }
  data::World& w() { return rig_.game().world; }
  test::TestRig& rig() { return rig_; }

  // `count` cells of the composition page from the layout position (x, y).
  std::string text_at(int x, int y, int count);
  std::string club_name(data::ClubIndex club) { return w().club(club).name_text(); }
  // The composition page each time the script presses F2.
  test::Snapshots& snapshots() { return snapshots_; }

 private:
  test::TestRig rig_;
  test::Snapshots snapshots_;
};

}  // namespace season_test
