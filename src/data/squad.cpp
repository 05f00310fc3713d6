/*
 * Keeps each squad packed from slot 0, with the first empty slot ending the list, and derives
 * worth and wages from a player's record. Size, append, remove and the picked count all depend on
 * that packing, as a gap would hide the players behind it.
 */
#include "data/squad.h"

namespace data {

int squad_size(const ClubRecord& club) {
  int n = 0;
  while (n < kSquadSlots && club.player(n) != kNoPlayer) ++n;
  return n;
}

void squad_append(const ClubRecord& club, PlayerRef ref) {
  const int n = squad_size(club);
  // A full squad is left unchanged, and the caller is not told.
  if (n < kSquadSlots) club.set_player(n, ref);
}

void squad_remove(const ClubRecord& club, PlayerRef ref) {
  const int n = squad_size(club);
  int slot = 0;
  while (slot < n && club.player(slot) != ref) ++slot;
  if (slot == n) return;
  for (; slot + 1 < kSquadSlots; ++slot) club.set_player(slot, club.player(slot + 1));
  // Without this, removing from a full squad would leave its last player in two slots.
  club.set_player(kSquadSlots - 1, kNoPlayer);
}

int count_picked(World& world, const ClubRecord& club) {
  int picked = 0;
  for (int s = 0; s < squad_size(club); ++s) picked += world.player(club.player(s)).status() == kPicked;
  return picked;
}

uint16_t skill_average(const PlayerRecord& p) {
  return static_cast<uint16_t>((p.tackling() + p.heading() + p.shooting() + p.control()) / 4);
}

// The order of the tests matters: age 16 gives 0 even on a short contract. Skill 60 and speed 60
// make 1200; age 31 halves it to 600, and 30 career games to 300.
uint16_t worth_of(const PlayerRecord& p) {
  unsigned w = (skill_average(p) + p.speed()) * 10u;
  if (p.age() == 16) return 0;
  if (p.contract_games() <= 20) return 600;
  if (p.age() >= 34) w /= 8;
  else if (p.age() >= 32) w /= 4;
  else if (p.age() >= 30) w /= 2;
  if (p.career_games() <= 20) return 0;
  if (p.career_games() <= 40) w /= 2;
  return static_cast<uint16_t>(w);
}

uint16_t wages_of(const PlayerRecord& p) {
  // Wages are a 16-bit count: a large skill and rate wrap the product, and the
  // division that follows works on what is left.
  auto v = static_cast<uint16_t>(skill_average(p) * 40u * p.contract_rate());
  // Up to 18 the result is a flat 100, whatever the skill. At 20, skill 50 and rate 10 give 20000,
  // then 5000, then 500.
  if (p.age() <= 18) v = 1000;
  else if (p.age() <= 20) v = static_cast<uint16_t>(v / 4);
  else if (p.age() <= 22) v = static_cast<uint16_t>(v / 2);
  return static_cast<uint16_t>(v / 10);
}

}  // namespace data
