// The attribute limits after every calendar pass and the managed club's weekly update.

#include "season/weekly_update.h"

#include "data/squad.h"
#include "shell/random.h"

namespace season {

namespace {

using data::PlayerRecord;
using shell::random_percent;

uint8_t add8(uint8_t v, int d) { return static_cast<uint8_t>(v + d); }  // wraps at 8 bits

// Sum of `count` percent draws.
int percents(game::Game& g, int count) {
  int sum = 0;
  for (int i = 0; i < count; ++i) sum += random_percent(g);
  return sum;
}

template <typename Visit>
void for_each_player(game::Game& g, const data::ClubRecord& club, Visit visit) {
  // The squad size is read again at each step and the index always advances, so a visit must not
  // remove players; the contract countdown runs its own loop for that reason.
  for (int s = 0; s < data::squad_size(club); ++s) visit(g.world.player(club.player(s)));
}

void drift(game::Game& g, uint8_t& skill) {
  // Draws run from 0 to 99, so each test passes 11 times in 100. The two are independent, and a
  // skill can gain and lose 2 in the same week.
  if (random_percent(g) <= 10) skill = add8(skill, 2);
  if (random_percent(g) <= 10) skill = add8(skill, -2);
}

void played(game::Game& g, const PlayerRecord& p) {
  p.season_games() += 1;
  p.career_games() += 1;
  p.morale() = add8(p.morale(), 1);
  if (random_percent(g) < 2) p.morale() = add8(p.morale(), -7);  // may wrap to 250 or more
  if (p.morale() < 5) p.morale() = 10;
  // A low morale that wrapped is caught here and not by the floor above: 4 becomes 5, then 254,
  // then 60.
  if (p.morale() >= 90) p.morale() = 60;
  if (random_percent(g) < 2) {  // injured
    if (p.fitness() < 75) {
      // Set to 0 because taking 75 from a smaller value would wrap. The new status also puts him
      // in the resting pass of the same update, which lifts 0 to between 10 and 19.
      p.fitness() = 0;
      p.status() = data::kInjured;
    } else {
      p.fitness() = add8(p.fitness(), -75);
      if (p.fitness() < 40) p.status() = data::kInjured;
    }
  }
  // Two draws sum to 170 or more in 435 of 10,000 pairs, about 4 in 100. Ten draws average 495,
  // which makes the 700 below rarer still.
  if (percents(g, 2) >= 170) {  // booked
    p.bookings() = add8(p.bookings(), 1);
    if (p.bookings() >= 2) p.status() = data::kSuspended;
  }
  if (percents(g, 10) >= 700) {  // sent off
    p.bookings() = 2;
    p.status() = data::kSuspended;
  }
  drift(g, p.heading());
  drift(g, p.tackling());
  drift(g, p.shooting());
  drift(g, p.control());
}

void rested(game::Game& g, const PlayerRecord& p) {
  // The gain is 10 to 19: a draw of 57 adds 15.
  uint8_t fitness = add8(p.fitness(), 10 + random_percent(g) / 10);
  if (fitness >= 100) fitness = 99;
  p.fitness() = fitness;
  if (fitness > 40 && p.status() != data::kSuspended) p.status() = data::kAvailable;
}

void check_fitness(const PlayerRecord& p) {
  // Low fitness overrides every other status, suspension included. At exactly 40 an injured player
  // is released here, though the resting pass did not free him.
  if (p.fitness() < 40) p.status() = data::kInjured;
  else if (p.status() == data::kInjured) p.status() = data::kAvailable;
}

// A player suspended with 2 bookings drops to 1 in the same update and stays out; the next update
// brings him to 0 and frees him.
void serve_suspension(const PlayerRecord& p) {
  p.bookings() = add8(p.bookings(), -1);
  if (p.bookings() == 0) p.status() = data::kAvailable;
}

// A player whose contract runs out leaves; the one moving into his slot is counted next.
void count_down_contracts(game::Game& g, const data::ClubRecord& club) {
  int slot = 0;
  while (slot < data::squad_size(club)) {
    const data::PlayerRef ref = club.player(slot);
    const PlayerRecord p = g.world.player(ref);
    // A count already at 0 is left alone, so it neither wraps nor removes the player.
    if (p.contract_games() != 0) {
      p.contract_games() -= 1;
      if (p.contract_games() == 0) {
        p.flags() = 0;
        data::squad_remove(club, ref);
        continue;
      }
    }
    ++slot;
  }
}

}  // namespace

void clamp_attributes(game::Game& g) {
  for (const data::ClubIndex c : data::first_division()) {
    for_each_player(g, g.world.club(c), [](const PlayerRecord& p) {
      if (p.age() > 99) p.age() = 99;
      if (p.contract_rate() > 99) p.contract_rate() = 99;
      if (p.morale() > 99) p.morale() = 99;
      // A fitness of 0 is kept while 1 to 49 rise to 50.
      if (p.fitness() >= 1 && p.fitness() <= 49) p.fitness() = 50;
    });
  }
}

// The order of the passes matters. Players who are injured or suspended in the first pass are no
// longer picked, so the second rests them too. Fitness is judged after both, suspensions are
// served on the status that leaves, and contracts come last because they shrink the squad.
void weekly_squad_update(game::Game& g) {
  const data::ClubRecord club = g.world.managed();
  for_each_player(g, club, [&](const PlayerRecord& p) {
    if (p.status() == data::kPicked) played(g, p);
  });
  for_each_player(g, club, [&](const PlayerRecord& p) {
    if (p.status() != data::kPicked) rested(g, p);
  });
  for_each_player(g, club, check_fitness);
  for_each_player(g, club, [](const PlayerRecord& p) {
    if (p.status() == data::kSuspended) serve_suspension(p);
  });
  count_down_contracts(g, club);
}

}  // namespace season
