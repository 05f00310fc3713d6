#include "saves/saved_game.h"

#include <optional>
#include <string>
#include <utility>

#include "data/game_file.h"
#include "saves/disk_prompt.h"
#include "saves/temporary_names.h"
#include "shell/ask.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace saves {

namespace {

constexpr uint8_t kReadOnly = 0;

bool game_file_exists(pc::Dos& dos) {
  const pc::DosResult opened = dos.open(kGameFileName, kReadOnly);
  if (opened.ok()) dos.close(static_cast<uint16_t>(opened.value));
  return opened.ok();
}

bool overwrite_agreed(game::Game& g) {
  shell::clear_text_area(g);
  if (shell::ask_yes_no(g, "GAME FILE ALREADY EXISTS. OVERWRITE?")) return true;
  shell::clear_text_area(g);
  return false;
}

// The new file is written beside GAME.DAT under a name of its own, so that two copies
// of the game saving on one drive never write into each other's file: the first
// temporary name that nobody else has made.
std::optional<std::pair<std::string, uint16_t>> create_temporary(pc::Dos& dos, uint16_t& error) {
  for (int n = 0; n < kTemporaryNames; ++n) {
    const std::string name = temporary_name(static_cast<uint16_t>(n));
    const pc::DosResult made = dos.create_new(name);
    if (made.ok()) return std::pair{name, static_cast<uint16_t>(made.value)};
    error = made.error;
    if (made.error != pc::dos_error::kFileExists) return std::nullopt;
  }
  return std::nullopt;
}

// The two blocks into a new file, to the disk, and over the old file in one rename:
// 0 or a DOS error. A failed save leaves nothing behind but the old file.
uint16_t write_game_file(pc::Dos& dos, std::span<const uint8_t> image) {
  uint16_t error = 0;
  const auto made = create_temporary(dos, error);
  if (!made) return error;
  const auto& [name, handle] = *made;
  pc::DosResult step = dos.write(handle, image.first(data::kClubBlockSize));
  if (step.ok()) step = dos.write(handle, image.subspan(data::kClubBlockSize));
  if (step.ok()) step = dos.commit(handle);
  dos.close(handle);
  if (step.ok()) step = dos.rename(name, kGameFileName);
  if (!step.ok()) dos.remove(name);
  return step.error;
}

// The two blocks of the file, as far as it holds them; anything after them is not read.
pc::DosResult read_game_blocks(pc::Dos& dos, std::vector<uint8_t>& file) {
  const pc::DosResult opened = dos.open(kGameFileName, kReadOnly);
  if (!opened.ok()) return opened;
  const auto handle = static_cast<uint16_t>(opened.value);
  file.assign(data::kGameFileSize, 0);
  std::size_t got = 0;
  pc::DosResult step;
  while (got < file.size()) {
    step = dos.read(handle, std::span(file).subspan(got));
    if (!step.ok() || step.value == 0) break;
    got += step.value;
  }
  dos.close(handle);
  file.resize(got);
  return step;
}

}  // namespace

bool save_game(game::Game& g) {
  if (disk_prompt(g, "SAVE GAME") == DiskChoice::GiveUp) return false;
  if (game_file_exists(g.pc.dos()) && !overwrite_agreed(g)) return false;
  g.world.system_flags() |= data::kGameTouched;
  const std::vector<uint8_t> image = data::game_file_image(g.world, saved_game_base(g.pc.adapter()));
  if (const uint16_t error = write_game_file(g.pc.dos(), image)) {
    show_disk_error(g, error);
    return false;
  }
  shell::clear_text_area(g);
  return true;
}

bool load_game(game::Game& g) {
  if (disk_prompt(g, "LOAD GAME") == DiskChoice::GiveUp) return false;
  // Touched before the file is opened: after a failed load too, a new game asks first.
  g.world.system_flags() |= data::kGameTouched;
  std::vector<uint8_t> file;
  const pc::DosResult read = read_game_blocks(g.pc.dos(), file);
  if (!read.ok()) {
    show_disk_error(g, read.error);
    return false;
  }
  // Nothing in memory changes unless the whole file is sound.
  const std::optional<data::SavedGame> saved = data::read_game_file(file, saved_game_base(g.pc.adapter()));
  if (!saved) {
    show_disk_error(g, pc::dos_error::kInvalidData);
    return false;
  }
  data::install_saved_game(g.world, *saved);
  g.world.system_flags() |= data::kGameTouched;  // whatever the file says: a loaded game counts as touched
  shell::clear_text_area(g);
  return true;
}

uint16_t saved_game_base(pc::Adapter adapter) {
  static constexpr pc::PerAdapter<uint16_t> kBases{{pc::Adapter::Ega, data::kEgaBase},
                                                   {pc::Adapter::Cga, data::kCgaBase}};
  return kBases[adapter];
}

}  // namespace saves
