#pragma once
// The tables a saved game holds, as they were when the game in play was last saved,
// loaded or started: any difference is work that closing the program would lose.

#include <array>
#include <cstdint>

#include "data/world.h"

namespace game {

class KeptGame {
 public:
  void take(const data::World& world) {
    club_block_ = world.club_block;
    players_ = world.players;
    taken_ = true;
  }
  bool differs(const data::World& world) const {
    return taken_ && (world.club_block != club_block_ || world.players != players_);
  }

 private:
  std::array<uint8_t, data::kClubBlockSize> club_block_{};
  std::array<uint8_t, data::kPlayerDatabaseSize> players_{};
  bool taken_ = false;
};

}  // namespace game
