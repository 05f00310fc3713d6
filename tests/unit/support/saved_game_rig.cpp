/*
 * Brings a game to the point just after new-game set-up, and reads or writes its saved file
 * directly on the host's disk, so a test can compare or replace the bytes without the game's own
 * file code. The constructor loads the player data and names the managed club before set-up runs.
 */
#include "support/saved_game_rig.h"

#include <fstream>
#include <iterator>

#include "career/new_game.h"
#include "display/files.h"

namespace test {

SavedGameRig::SavedGameRig(const std::string& script, int floppies, pc::Adapter adapter) : rig(adapter, script, floppies) {
  take_over_input(g());
  // As start-up finds the drives.
  g().startup.two_drives = static_cast<uint8_t>((g().pc.equipment_word() >> 6) & 0x03);
  display::load_file(g(), display::kEgaFiles[display::kPlayerDataFile]);
  w().managed_club() = data::ClubIndex(3);
  w().managed_club_record() = data::place_of(data::ClubIndex(3));
  career::setup_new_game(g());
}

// A file that can't be opened yields an empty vector, the same as an empty file.
std::vector<uint8_t> SavedGameRig::file_bytes() const {
  std::ifstream in(game_file(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The folder is made first because ofstream creates files but not directories; an existing file is
// replaced whole.
void SavedGameRig::put_file(const std::vector<uint8_t>& bytes) const {
  std::filesystem::create_directories(game_file().parent_path());
  std::ofstream out(game_file(), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

bool SavedGameRig::shows(const std::string& text) {
  if (g().pc.adapter() == pc::Adapter::Cga) return rig.screen_shows(text);
  return rig.page_shows(rig.game().display.draw_page, text);
}

}  // namespace test
