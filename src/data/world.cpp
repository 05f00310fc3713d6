#include "data/world.h"

namespace data {

std::optional<ClubRecord> World::club_at(uint16_t place) {
  if (place == at::kNoClub) return no_club();
  if (place < at::kClubTable || (place - at::kClubTable) % ClubRecord::kSize != 0) return std::nullopt;
  const auto index = (place - at::kClubTable) / ClubRecord::kSize;
  if (index >= static_cast<std::size_t>(kClubCount)) return std::nullopt;
  return club(static_cast<int>(index));
}

}  // namespace data
