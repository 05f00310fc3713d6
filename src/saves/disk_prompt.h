#pragma once
// The disk prompt before a save or a load, the drive change, and disk errors.

#include <cstdint>

#include "game/game.h"

namespace saves {

enum class DiskChoice : uint8_t { GoOn, GiveUp };

// The prompt above a save or a load; `title` is "SAVE GAME" or "LOAD GAME".
DiskChoice disk_prompt(game::Game& g, const char* title);
// The other drive of the pair becomes the one GAME.DAT goes to.
void change_drive(game::Game& g);
// Clears the text area and shows the DOS error number.
void show_disk_error(game::Game& g, uint16_t error);

}  // namespace saves
