#include "game/game.h"

#include "data/initial_data.h"

namespace game {

Game::Game(pc::Machine& machine, session::Session& host_session) : pc(machine), session(host_session) {
  data::set_initial_world(world);
}

data::ClubRecord Game::current_club() {
  // The focus only ever holds places of real records; anything else shows no_club.
  return world.club_at(focus.current_club).value_or(world.no_club());
}

}  // namespace game
