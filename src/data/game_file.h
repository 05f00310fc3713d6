#pragma once
// GAME.DAT as bytes: the club block with its six position numbers, then player
// records 1-635 and 42 bytes of nothing. Reading checks the whole file first.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/world.h"

namespace data {

inline constexpr std::size_t kSavedPlayersSize = kLastPlayerRecord * PlayerRecord::kSize;  // 26670
inline constexpr std::size_t kPlayerBlockSize = kSavedPlayersSize + PlayerRecord::kSize;    // 26712
inline constexpr std::size_t kGameFileSize = kClubBlockSize + kPlayerBlockSize;             // 32717
// Position numbers are a build's base plus a place in the club block.
inline constexpr uint16_t kEgaBase = 24298;
inline constexpr uint16_t kCgaBase = 32490;

// The file as a build writes it, its positions on the build's base.
std::vector<uint8_t> game_file_image(World& world, uint16_t base);

// A file that passed every check, with its positions turned back into places.
struct SavedGame {
  std::array<uint8_t, kClubBlockSize> club_block{};
  std::array<uint8_t, kSavedPlayersSize> players{};
};
// `base` is the reading build's; a file of the other build is accepted with its
// positions rebuilt from the managed club and the lists' contents.
std::optional<SavedGame> read_game_file(std::span<const uint8_t> file, uint16_t base);

// Puts a checked file in place; the flags that describe this run of the program (the
// mouse found, a match or a text entry under way) stay this run's.
void install_saved_game(World& world, const SavedGame& saved);

}  // namespace data
