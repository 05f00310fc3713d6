#pragma once
// Host options of soccer-ega. The game itself reads no options.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct Options {
  bool help = false;
  bool version = false;               // --version
  // Window options: unset when not given, so that the settings file decides.
  std::optional<bool> fullscreen;     // --fullscreen / --windowed
  int scale = 0;                      // 0: not given
  std::optional<bool> pixel_perfect;  // --pixel-perfect / --smooth
  std::filesystem::path data;
  std::filesystem::path drives;
  int floppies = 2;
  bool mouse = true;
  std::filesystem::path headless_script;
  std::filesystem::path record;       // --record: where the session is recorded
  std::filesystem::path replay;       // --replay: the recording played back
  bool no_window = false;             // --no-window: the replay without a window
  std::optional<int> speed;           // --speed: fast forward's, 2, 4 or 0 (as fast as it goes)
  std::filesystem::path last_screen;  // --last-screen: the picture at the end, as PNG
};

// Parses argv. On a bad option returns nullopt and sets `error`.
std::optional<Options> parse_options(int argc, const char* const* argv, std::string& error);

std::string usage(const std::string& program);

// What --version prints: the program's name and the release it is of, then its licence.
std::string version_text(const std::string& program);

// Fast forward's speed as a player names it: 2, 4 (also 2x, 4x) or 0 for "max".
std::optional<int> parse_speed(std::string_view text);

// The folder of the game's data files for a program in `program_folder`: the first of
// program_folder/data (the build tree), program_folder/from_program (the installed
// layout) and `installed` (the folder compiled in) that is a folder, else the last of
// them. Empty arguments are skipped.
std::filesystem::path find_data_folder(const std::filesystem::path& program_folder,
                                       const std::filesystem::path& from_program,
                                       const std::filesystem::path& installed);
// find_data_folder for the running program and the install folders it was built with.
std::filesystem::path default_data_folder();
// $XDG_DATA_HOME/gaffer, else ~/.local/share/gaffer.
std::filesystem::path default_drives_folder();

}  // namespace app
