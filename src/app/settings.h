#pragma once
// The window's settings file: size, place, fullscreen, scaling and the speeds, kept from one run to
// the next in $XDG_CONFIG_HOME/gaffer/settings (else ~/.config/gaffer/settings).
// Lines "key=value"; blank lines and lines starting with # are ignored.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct Settings {
  std::optional<int> width, height;  // window size in points
  std::optional<int> x, y;           // its frame's top left corner on the desktop
  std::optional<bool> fullscreen;
  std::optional<bool> pixel_perfect; // scaling=pixel-perfect or scaling=smooth
  std::optional<int> fast_forward;   // fast forward's speed: 2, 4, or 0 for max
  std::optional<bool> pause_when_minimised;
  friend bool operator==(const Settings&, const Settings&) = default;
};

std::filesystem::path settings_file();

// The settings in `text`; nullopt, with `problem` naming the first bad line, when any
// line is not a known key with a sound value.
std::optional<Settings> parse_settings(std::string_view text, std::string& problem);
std::string format_settings(const Settings& settings);

struct LoadedSettings {
  Settings settings;    // the defaults (all unset) when the file is missing or damaged
  std::string problem;  // set when the file was there but could not be used
};
LoadedSettings read_settings(const std::filesystem::path& file);

// Writes the file whole or not at all (a new file renamed over the old); the folder is
// made if need be. Returns an empty string, else what went wrong.
std::string write_settings(const std::filesystem::path& file, const Settings& settings);

}  // namespace app
