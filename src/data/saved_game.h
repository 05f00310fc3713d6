#pragma once
// Keeping one game on disk: the disk prompt, the drives, saving and loading.

#include "game/game.h"
#include "shell/screens.h"

namespace data {

inline constexpr const char* kGameFileName = "GAME.DAT";

enum class DiskChoice : uint8_t { GoOn, GiveUp };

// The prompt above a save or a load; `title` is "SAVE GAME" or "LOAD GAME".
DiskChoice disk_prompt(game::Game& g, const char* title);
// The other drive of the pair becomes the one GAME.DAT goes to.
void change_drive(game::Game& g);
// Clears the text area and shows the DOS error number.
void show_disk_error(game::Game& g, uint16_t error);

// The main menu's save and load buttons; both keep the menu running.
shell::ScreenResult save_game(game::Game& g);
shell::ScreenResult load_game(game::Game& g);

}  // namespace data
