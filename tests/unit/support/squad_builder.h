#pragma once
// Small squads for the season's tests: players made from a plain footballer
// (every skill and speed 70, fit, six feet, both feet) with a field or two changed.

#include <functional>
#include <string>
#include <vector>

#include "data/squad.h"
#include "data/world.h"
#include "game/game.h"

namespace test {

struct PlayerTemplate {
  uint8_t position;
  uint8_t status = data::kPicked;
  std::function<void(data::PlayerRecord&)> change = nullptr;
};

inline void make_plain_player(const data::PlayerRecord& p, uint8_t position, uint8_t status) {
  p.position() = position;
  p.status() = status;
  p.tackling() = p.heading() = p.shooting() = p.control() = p.speed() = 70;
  p.fitness() = 80;
  p.height() = 8;  // 6'
  p.side() = 2;    // BOTH
}

// Gives `club` a squad of new players from record `first_record` on; returns the
// record after the last one used.
inline int give_squad(game::Game& g, data::ClubIndex club, int first_record, const std::vector<PlayerTemplate>& templates) {
  const data::ClubRecord record = g.world.club(club);
  for (int s = 0; s < data::kSquadSlots; ++s) record.set_player(s, data::kNoPlayer);
  int r = first_record;
  for (const PlayerTemplate& model : templates) {
    data::PlayerRecord p = g.world.record(data::RecordNumber(r));
    p.set_name("PLAYER " + std::to_string(r));
    make_plain_player(p, model.position, model.status);
    if (model.change) model.change(p);
    data::squad_append(record, data::ref_of(data::RecordNumber(r)));
    ++r;
  }
  return r;
}

inline void make_managed(game::Game& g, data::ClubIndex club) {
  g.world.managed_club() = club;
  g.world.managed_club_record() = data::place_of(club);
}

}  // namespace test
