#include "shell/startup.h"

#include "display/display.h"
#include "shell/input.h"

namespace shell {

namespace {

constexpr uint8_t kTextMode = 0x03;
constexpr int kFatalExitStatus = 3;
// Loading from a diskette once kept the title up for a while; loading here is
// instant, so the title stays for this many frames (or until a click or a key).
constexpr int kTitleFrames = 150;

char drive_letter(uint8_t drive) { return static_cast<char>('A' + drive); }

void check_machine(game::Game& g) {
  const bool mouse = g.pc.mouse().reset() == 0xFFFF;
  g.world.system_flags() = mouse ? data::kMousePresent : 0;
  const uint16_t equipment = g.pc.equipment_word();
  if (!(equipment & 0x0001)) {
    g.pc.print_string("Fatal Error: Invalid system configuration!\r\n$");
    g.pc.terminate(kFatalExitStatus);
  }
  g.startup.two_drives = static_cast<uint8_t>((equipment >> 6) & 0x03);
  g.startup.startup_drive = g.startup.save_drive = g.pc.dos().current_drive();
  g.startup.insert_disk_text[g.startup.insert_disk_text.size() - 2] = drive_letter(g.startup.save_drive);
  g.startup.change_drive_text[g.startup.change_drive_text.size() - 2] =
      drive_letter(static_cast<uint8_t>(g.startup.save_drive ^ 1));
}

// The game's keyboard routine is not in yet: the machine's own one latches each byte
// at the data port, so a make code there is a key just pressed.
bool key_pressed(game::Game& g) {
  const uint8_t byte = g.pc.in(0x60);
  return byte != 0 && byte < pc::Keyboard::kReleaseBit;
}

void hold_title(game::Game& g) {
  for (int frame = 0; frame < kTitleFrames; ++frame) {
    display::next_frame(g);
    if ((g.world.system_flags() & data::kMousePresent) && g.pc.mouse().read().buttons != 0) break;
    if (key_pressed(g)) break;
  }
}

}  // namespace

void restart_game() { throw Restart{}; }

void start_up(game::Game& g) {
  check_machine(g);
  display::load_files(g);
}

void finish_start_up(game::Game& g) {
  hold_title(g);
  g.startup.old_keyboard_vector = g.pc.get_vector(pc::Machine::kKeyboardInterrupt);
  g.pc.set_vector(pc::Machine::kKeyboardInterrupt, [&g] { keyboard_interrupt(g); });
  display::show_menus(g);
}

void shut_down(game::Game& g) {
  g.pc.dos().select_disk(g.startup.startup_drive);
  g.pc.set_vector(pc::Machine::kKeyboardInterrupt, g.startup.old_keyboard_vector);
  g.pc.set_video_mode(kTextMode);
  g.pc.terminate(0);
}

}  // namespace shell
