/*
 * Turns a stored place into a club view, or nothing when no record starts there.
 */
#include "data/world.h"

namespace data {

std::optional<ClubRecord> World::club_at(ClubPlace place) {
  if (place == kNoClubPlace) return no_club();
  const std::optional<ClubIndex> index = index_at(place);
  if (!index) return std::nullopt;
  return club(*index);
}

}  // namespace data
