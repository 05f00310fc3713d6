/*
 * Asks before a save or a load whether to go on, change the drive or give up, and asks again after
 * each drive change. The prompt's texts live in the startup state with a drive letter inside them,
 * so they must change together with save_drive.
 */
#include "saves/disk_prompt.h"

#include "text/layout.h"
#include "shell/ask.h"
#include "shell/screens.h"
#include "text/script.h"

namespace saves {

namespace {

// The title, then CHANGE DRIVE (two drives only), then EXIT.
constexpr int kOneDriveRows[] = {60, 78};
constexpr int kTwoDriveRows[] = {60, 78, 96};
enum PromptAnswer : int { kTitle = 0, kChange = 1 };

char drive_letter(uint8_t drive) { return static_cast<char>('A' + drive); }
// The drive letter is the last character but the colon.
void set_letter(std::string& text, uint8_t drive) { text[text.size() - 2] = drive_letter(drive); }

void draw_prompt(game::Game& g, const char* title) {
  shell::clear_text_area(g);
  text::Script script;
  script.centred(33, g.startup.insert_disk_text).centred(60, title);
  if (g.startup.two_drives) {
    script.centred(78, g.startup.change_drive_text).centred(96, "EXIT");
  } else {
    script.centred(78, "EXIT");
  }
  text::draw_layout(g, script.bytes());
}

}  // namespace

// The order matters: the offer to change takes the drive being left, the insert text the new one.
// From drive 0, the offer gets A, the drive becomes 1, and the insert text gets B.
void change_drive(game::Game& g) {
  set_letter(g.startup.change_drive_text, g.startup.save_drive);
  g.startup.save_drive ^= 1;
  g.pc.dos().select_disk(g.startup.save_drive);
  set_letter(g.startup.insert_disk_text, g.startup.save_drive);
}

DiskChoice disk_prompt(game::Game& g, const char* title) {
  const std::span<const int> rows = g.startup.two_drives ? std::span<const int>(kTwoDriveRows) : kOneDriveRows;
  for (;;) {
    draw_prompt(g, title);
    const int answer = shell::wait_for_answer(g, rows);
    if (answer == kTitle) return DiskChoice::GoOn;
    // Answers are indexes into the rows, so with one drive index 1 is EXIT and must not change the
    // drive.
    if (answer == kChange && g.startup.two_drives) {
      change_drive(g);
      continue;
    }
    shell::clear_text_area(g);
    return DiskChoice::GiveUp;
  }
}

void show_disk_error(game::Game& g, uint16_t error) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script().centred(33, "** DISK ERROR **").at(2, 51).text("MS-DOS ERROR NUMBER:").word_number(error).bytes());
}

}  // namespace saves
