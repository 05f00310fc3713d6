#pragma once
// The club and player tables as the program holds them before any file is read.

#include "data/world.h"

namespace data {

// Club names, lower-division names, no_club and a database of blank players.
void set_initial_world(World& world);

}  // namespace data
