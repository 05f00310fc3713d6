#pragma once
// Squad lists and the two values derived from a player: worth and wages.

#include <cstdint>

#include "data/records.h"
#include "data/world.h"

namespace data {

int squad_size(const ClubRecord& club);
void squad_append(const ClubRecord& club, PlayerRef ref);
void squad_remove(const ClubRecord& club, PlayerRef ref);

// PICKED players in a squad (the next game needs eleven of the managed club's).
int count_picked(World& world, const ClubRecord& club);

uint16_t skill_average(const PlayerRecord& p);
// Thousands of pounds.
uint16_t worth_of(const PlayerRecord& p);
// Pounds per game.
uint16_t wages_of(const PlayerRecord& p);

}  // namespace data
