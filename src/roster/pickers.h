#pragma once
// The two list pickers many screens share.

#include <optional>

#include "game/game.h"

namespace roster {

// Shows the 20 first-division clubs and waits for one; it becomes current_club.
data::ClubIndex choose_team(game::Game& g);
// Shows current_club's squad and waits for one player, who becomes current_player
// with his worth and wages computed. An empty squad has nobody to choose: nullopt.
std::optional<int> choose_player(game::Game& g);

// The worth and wages of current_player into current_worth and current_wages.
void compute_worth(game::Game& g);
void compute_wages(game::Game& g);

}  // namespace roster
