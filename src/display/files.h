#pragma once
// The seven data files read once at start-up, whole, into their memory areas.

#include <cstdint>
#include <span>

#include "game/game.h"

namespace display {

struct FileLoadEntry {
  std::span<uint8_t> (*destination)(game::Game& g);
  const char* name;
};

enum FileEntry : int {
  kTitleFile = 0, kSoccerFile, kGraphicsFile, kFontFile, kPlayerDataFile, kPitchFile, kSpriteFile, kFileCount
};

// The files of the back-end (the EGA's), in table order.
extern const FileLoadEntry kFileLoadTable[kFileCount];

// Where the files go: the buffers as the back-end has sized them, and the player database.
std::span<uint8_t> picture_buffer(game::Game& g);
std::span<uint8_t> graphics_area(game::Game& g);
std::span<uint8_t> font_area(game::Game& g);
std::span<uint8_t> sprite_buffer(game::Game& g);
std::span<uint8_t> player_database(game::Game& g);

// Reads the whole file into the entry's destination. On failure the bytes already
// read stay. Only the destination's room is read from a longer file.
bool load_file(game::Game& g, const FileLoadEntry& entry);

}  // namespace display
