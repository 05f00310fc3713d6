// make_assets ASSETS OUTPUT: builds the game's data files (the EGA build's seven and
// the CGA build's six) from the readable sources in ASSETS and writes them into OUTPUT.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "builders.h"

namespace {

// The size is checked before the file is opened, because opening truncates: a result of the wrong
// length leaves an existing file as it was.
void write(const std::filesystem::path& path, const assets::Bytes& bytes, std::size_t size) {
  if (bytes.size() != size)
    throw std::runtime_error(path.filename().string() + " came out " + std::to_string(bytes.size()) + " bytes, not " +
                             std::to_string(size));
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Also catches a failed open, since writing to a stream that did not open leaves it failed.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

// Returns 2 for wrong arguments, 1 when a step throws and 0 on success. Files are written one by
// one, so those finished before a failure stay in the folder.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_assets ASSETS-FOLDER OUTPUT-FOLDER\n");
    return 2;
  }
  try {
    // Built before the output folder is created, so an exception here leaves nothing behind.
    const assets::Sources sources(argv[1]);
    const std::filesystem::path out = argv[2];
    std::filesystem::create_directories(out);
    write(out / "TITLE.EGA", assets::to_planes(assets::draw_title(sources)), 32000);
    write(out / "SOCCER.EGA", assets::to_planes(assets::draw_background(sources)), 32000);
    write(out / "PITCH.EGA", assets::to_planes(assets::draw_pitch(sources)), 32000);
    // Eight strips of 1560 bytes, the blank band of 351 and the formation diagram of 12288 make
    // 25119.
    write(out / "GRAPHICS.EGA", assets::build_graphics(sources), 25119);
    write(out / "FONT.EGA", sources.font.file(), 424);
    write(out / "PLAYER.EGA", assets::build_sprites(sources), 9280);
    // 635 records of 42 bytes.
    write(out / "SOCCER.DAT", assets::build_players(sources), 26670);
    write(out / "TITLE.CGA", assets::build_title_cga(sources), 16384);
    write(out / "SOCCER.CGA", assets::build_background_cga(sources), 16384);
    write(out / "GRAPHICS.CGA", assets::build_graphics_cga(sources), 13086);
    write(out / "FONT.CGA", assets::build_font_cga(sources), 848);
    write(out / "PITCH.CGA", assets::build_pitch_cga(sources), 16000);
    write(out / "PLAYER.CGA", assets::build_sprites_cga(sources), 7296);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "make_assets: %s\n", error.what());
    return 1;
  }
  return 0;
}
