#pragma once
// A game as a new game leaves it, on the real player data, for the saved-game
// tests: input from a script, GAME.DAT on drive A of the rig's own folder, on a
// machine with an EGA unless another adapter is given.

#include <string>
#include <vector>

#include "data/world.h"
#include "support/test_rig.h"

namespace test {

class SavedGameRig {
 public:
  explicit SavedGameRig(const std::string& script, int floppies = 2, pc::Adapter adapter = pc::Adapter::Ega);
  game::Game& g() { return rig.game(); }
  data::World& w() { return rig.game().world; }
  std::filesystem::path game_file() const { return rig.drives() / "A" / "GAME.DAT"; }
  std::vector<uint8_t> file_bytes() const;
  void put_file(const std::vector<uint8_t>& bytes) const;
  // Whether the menus show `text`: the EGA's composition page, the CGA's screen.
  bool shows(const std::string& text);

  TestRig rig;
};

}  // namespace test
