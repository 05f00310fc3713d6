#include "display/files.h"

#include <algorithm>
#include <string>

namespace display {

namespace {

void report(game::Game& g, const char* name, const std::string& what) {
  g.session.report_data_file_problem(std::string(name[0] == '\\' ? name + 1 : name) + ": " + what);
}

// Where the files go: the buffers as the back-end has sized them, and the player database.
std::span<uint8_t> picture_buffer(game::Game& g) { return g.display.picture; }
std::span<uint8_t> graphics_area(game::Game& g) { return g.display.graphics; }
std::span<uint8_t> font_area(game::Game& g) { return g.display.font; }
std::span<uint8_t> sprite_buffer(game::Game& g) { return g.display.sprites; }
// Record 0 is a dummy: the file fills the database from record 1.
std::span<uint8_t> player_database(game::Game& g) {
  return std::span<uint8_t>(g.world.players).subspan(data::PlayerRecord::kSize);
}
std::span<uint8_t> title_area(game::Game& g) { return g.display.cga.title; }
std::span<uint8_t> pitch_area(game::Game& g) { return g.display.cga.pitch; }
// The file is the first of the four sets: the other three are shifted copies of it.
std::span<uint8_t> first_sprite_set(game::Game& g) {
  return std::span<uint8_t>(g.display.sprites).first(g.display.sprites.size() / 4);
}

}  // namespace

const FileLoadEntry kEgaFiles[kFileCount] = {
    {picture_buffer, "TITLE.EGA"},   {picture_buffer, "SOCCER.EGA"}, {graphics_area, "GRAPHICS.EGA"},
    {font_area, "FONT.EGA"},         {player_database, "\\SOCCER.DAT"}, {picture_buffer, "PITCH.EGA"},
    {sprite_buffer, "PLAYER.EGA"},
};

const FileLoadEntry kCgaFiles[kFileCount] = {
    {title_area, "TITLE.CGA"},       {picture_buffer, "SOCCER.CGA"}, {graphics_area, "GRAPHICS.CGA"},
    {font_area, "FONT.CGA"},         {player_database, "\\SOCCER.DAT"}, {pitch_area, "PITCH.CGA"},
    {first_sprite_set, "PLAYER.CGA"},
};

bool load_file(game::Game& g, const FileLoadEntry& entry) {
  pc::Dos& dos = g.pc.dos();
  const std::span<uint8_t> into = entry.destination(g);
  const pc::DosResult opened = dos.open(entry.name, 0);
  if (!opened.ok()) {
    report(g, entry.name, "cannot open (DOS error " + std::to_string(opened.error) + ")");
    return false;
  }
  const auto handle = static_cast<uint16_t>(opened.value);
  const pc::DosResult end = dos.seek(handle, 0, pc::SeekFrom::End);
  bool ok = end.ok() && dos.seek(handle, 0, pc::SeekFrom::Start).ok();
  // A file longer than its place is read only as far as the place goes.
  const std::size_t size = std::min<std::size_t>(end.value, into.size());
  pc::DosResult got{};
  if (ok) {
    got = dos.read(handle, into.first(size));
    ok = got.ok();
  }
  dos.close(handle);
  if (!ok) {
    report(g, entry.name, "cannot read");
  } else if (end.value < into.size()) {
    report(g, entry.name, "shorter than expected (" + std::to_string(end.value) + " of " +
                              std::to_string(into.size()) + " bytes)");
  }
  return ok;
}

}  // namespace display
