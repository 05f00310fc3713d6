#pragma once
// A game ready for the match view: club 3 managed at home to club 7, eleven picked
// players of the managed club in scrambled positions, the mouse present, and the
// match set up as match_view sets it up. Objects can be placed by hand. The machine
// has an EGA unless the rig is made with another adapter.

#include <string>

#include "game/game.h"
#include "match/match.h"
#include "match/movement.h"
#include "match/state/match_state.h"
#include "support/test_rig.h"

namespace match_test {

inline constexpr data::ClubIndex kManaged{3};
inline constexpr data::ClubIndex kOpponent{7};

class MatchRig {
 public:
  explicit MatchRig(bool managed_at_home = true, uint8_t formation = 1, pc::Adapter adapter = pc::Adapter::Ega);
  game::Game& g() { return rig_.game(); }
  match::MatchState& m() { return rig_.game().match; }
  test::TestRig& rig() { return rig_; }
  match::MatchObject& object(int n) { return m().objects[static_cast<std::size_t>(n)]; }
  match::MatchObject& managed(int slot) { return object(match::object_of(match::kManagedSide, slot)); }
  match::MatchObject& opponent(int slot) { return object(match::object_of(match::kOpponentSide, slot)); }
  match::MatchObject& ball() { return m().ball(); }
  data::MatchRecord& record() { return record_; }

  // Play on: every player standing where he is, the ball still at (x, y).
  void freeze_in_play(int bx, int by);
  // Puts a player at (x, y) standing; with a target, walking to it.
  static void place(match::MatchObject& o, int x, int y);
  static void walk(match::MatchObject& o, int x, int y, int tx, int ty);
  // Runs frames until the state number changes from `from` (at most `limit`).
  int frames_until_not(uint16_t from, int limit);
  // The text of a row where the match prints it (the EGA's pitch page, the CGA's
  // screen), `count` cells from pixel column x.
  std::string pitch_text(int x, int y, int count);

 private:
  test::TestRig rig_;
  data::MatchRecord record_{};
};

}  // namespace match_test
