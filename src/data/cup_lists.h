#pragma once
// The cup result lists of the club block: two goal bytes a game, 10 for a game not
// played yet, each list followed by the next.

#include <cstddef>
#include <cstdint>

#include "data/world.h"

namespace data {

// Result lists in their stored order, and the games each holds.
enum CupList : int { kFaCupList, kLeagueCupList, kEfaCupList, kEuropeanCupList, kUefaCupList };
inline constexpr int kCupListGames[5] = {5, 8, 9, 9, 14};
inline constexpr uint16_t kNotPlayed = 0x0A0A;  // 10 home and 10 away goals

// The place of a list's first entry in the club block.
constexpr std::size_t cup_list_offset(int list) {
  std::size_t offset = at::kCupResults;
  for (int i = 0; i < list; ++i) offset += 2 * static_cast<std::size_t>(kCupListGames[i]);
  return offset;
}

}  // namespace data
