#pragma once
// The shell's state, kept in game::Game: the keyboard and the pointer as the game's
// input routines leave them, what start-up found and set, and the random generator's.

#include <cstdint>
#include <string>

#include "pc/machine.h"

namespace shell {

struct InputState {
  uint8_t scan_code = 0;
  uint8_t key_state = 0;
  uint16_t pointer_x = 0;
  uint16_t pointer_y = 0;
  // A menu waits for a click: until input comes, no frame changes anything.
  bool waiting_for_click = false;
};

struct StartupState {
  uint8_t two_drives = 0;
  uint8_t startup_drive = 0;
  uint8_t save_drive = 0;
  pc::Machine::InterruptHandler old_keyboard_vector;
  std::string insert_disk_text = "INSERT DISK INTO DRIVE A:";
  std::string change_drive_text = "CHANGE DRIVE TO B:";
};

// The random generator's state (shell/random.h), and where every game starts it.
using RandomState = uint16_t;
inline constexpr RandomState kFirstRandomState = 0x3797;

}  // namespace shell
