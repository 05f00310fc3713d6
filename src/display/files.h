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

// The files of each back-end, in table order.
extern const FileLoadEntry kEgaFiles[kFileCount];
extern const FileLoadEntry kCgaFiles[kFileCount];

// Reads the whole file into the entry's destination. On failure the bytes already
// read stay. Only the destination's room is read from a longer file.
bool load_file(game::Game& g, const FileLoadEntry& entry);

}  // namespace display
