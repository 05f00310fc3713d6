/*
 * Turns the command line into an Options value, builds the help and version texts, and works out
 * where the data and drive folders are when no option names them. Parsing neither prints nor
 * exits: it hands back either a complete Options or nothing plus a message, and the caller does
 * the printing. Settings that may also come from the settings file stay unset unless an option
 * gives them, so the caller can tell "not given" from "off". The default folders depend on the
 * environment and the disk, and are looked up by separate calls after parsing.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

// Where `cmake --install` puts the data files: relative to the program's folder (so that
// an installed tree may be moved or installed under any prefix) and as configured.
// The build defines both (src/CMakeLists.txt).
#if !defined(GAFFER_DATA_FROM_PROGRAM) || !defined(GAFFER_INSTALLED_DATA)
#error "GAFFER_DATA_FROM_PROGRAM and GAFFER_INSTALLED_DATA must be defined"
#endif
// The release, project(VERSION) of the top CMakeLists.txt.
#ifndef GAFFER_VERSION
#error "GAFFER_VERSION must be defined"
#endif

namespace app {

namespace {

// The whole text must be the number: for "16x" from_chars stops at the x, so end falls short and
// the text is refused. It also takes no leading space or plus sign, and reports a number too big
// for int through ec. On failure out keeps its old value.
bool parse_int(std::string_view text, int min, int max, int& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

}  // namespace

// Stops at the first argument it cannot take, with the reason in error. An option given twice
// keeps its last value, as each simply overwrites the field. Since --help only sets a flag, a bad
// argument after it still makes the whole parse fail.
std::optional<Options> parse_options(int argc, const char* const* argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An empty value is no value: taken as one, `--headless ""` would open the window.
    auto value = [&](std::string_view& out) {
      // The next argument is taken as the value even if it begins with dashes: "--data --smooth"
      // names a folder called --smooth.
      if (i + 1 >= argc || *argv[i + 1] == '\0') {
        error = std::string(arg) + " needs a value";
        return false;
      }
      // Advancing i here makes the loop skip the value, which would otherwise be read as an
      // option. The view points into argv, so it outlives the lambda.
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--windowed") {
      // Stored as a given false, not left unset, so that it overrides a fullscreen kept in the
      // settings file.
      o.fullscreen = false;
    } else if (arg == "--pixel-perfect") {
      o.pixel_perfect = true;
    } else if (arg == "--smooth") {
      o.pixel_perfect = false;
    } else if (arg == "--no-mouse") {
      o.mouse = false;
    } else if (arg == "--scale") {
      if (!value(v)) return std::nullopt;
      // The lowest scale is 1 because 0 means that no scale was given: the window's size is kept
      // for the next run only then.
      if (!parse_int(v, 1, 16, o.scale)) {
        error = "--scale takes a whole number from 1 to 16";
        return std::nullopt;
      }
    } else if (arg == "--floppies") {
      if (!value(v)) return std::nullopt;
      if (!parse_int(v, 0, 2, o.floppies)) {
        error = "--floppies takes 0, 1 or 2";
        return std::nullopt;
      }
    } else if (arg == "--data") {
      if (!value(v)) return std::nullopt;
      o.data = v;
    } else if (arg == "--drives") {
      if (!value(v)) return std::nullopt;
      o.drives = v;
    } else if (arg == "--headless") {
      if (!value(v)) return std::nullopt;
      o.headless_script = v;
    } else if (arg == "--record") {
      if (!value(v)) return std::nullopt;
      o.record = v;
    } else if (arg == "--replay") {
      if (!value(v)) return std::nullopt;
      o.replay = v;
    } else if (arg == "--no-window") {
      o.no_window = true;
    } else if (arg == "--speed") {
      if (!value(v)) return std::nullopt;
      o.speed = parse_speed(v);
      // Asks whether there is a value, not whether it is zero: "max" gives 0, which is valid.
      if (!o.speed) {
        error = "--speed takes 2, 4 or max";
        return std::nullopt;
      }
    } else if (arg == "--last-screen") {
      if (!value(v)) return std::nullopt;
      o.last_screen = v;
    } else {
      error = "unknown option " + std::string(arg);
      return std::nullopt;
    }
  }
  // Checked after the loop, so the order of the options on the command line makes no difference.
  if (!o.replay.empty() && !o.headless_script.empty()) {
    error = "--replay plays a recording, --headless a script: give one of them";
    return std::nullopt;
  }
  // Also refuses --no-window beside --headless, since replay is empty then.
  if (o.no_window && o.replay.empty()) {
    error = "--no-window goes with --replay; a game without a window is --headless SCRIPT";
    return std::nullopt;
  }
  return o;
}

// Speeds are matched as exact words, so "3" or "04" gives nothing. 0 stands for no limit.
std::optional<int> parse_speed(std::string_view text) {
  if (text == "max") return 0;
  if (text == "2" || text == "2x") return 2;
  if (text == "4" || text == "4x") return 4;
  return std::nullopt;
}

// The ranges and defaults in this text are written by hand: a change to a limit in parse_options,
// such as 16 for --scale, must be repeated here.
std::string usage(const std::string& program) {
  return "Usage: " + program + " [options]\n"
         "  --help            show this text\n"
         "  --version         show the version and the licence\n"
         "  --fullscreen      start in desktop fullscreen (Alt+Enter toggles)\n"
         "  --windowed        start in a window\n"
         "  --scale N         window size as a multiple of 320x240 (1-16)\n"
         "  --pixel-perfect   enlarge each game pixel by whole numbers only, one across\n"
         "                    and one down, chosen so that the picture keeps its 4:3\n"
         "                    shape within 5%: 5 x 6 gives 1600x1200 exactly, 4 x 5\n"
         "                    1280x1000; the largest that fits the window is taken (in a\n"
         "                    window too small for 4 x 5, the nearest shape that fits)\n"
         "  --smooth          enlarge by whole numbers, then scale smoothly to the window\n"
         "                    (the default)\n"
         "  --data DIR        folder of the game's picture and player files\n"
         "  --drives DIR      folder holding the A and B drive folders (saved games)\n"
         "  --floppies N      diskette drives the machine reports: 0, 1 or 2 (default 2)\n"
         "  --no-mouse        run as if no mouse were installed\n"
         "  --headless SCRIPT run without a window, input from SCRIPT, in virtual time\n"
         "  --record FILE     record the session into FILE: every key, click and pointer\n"
         "                    move at the frame it came, to play again with --replay or\n"
         "                    to attach to a report (with the saved games it starts from)\n"
         "  --replay FILE     play a recorded session again, exactly, from the saved games\n"
         "                    it started with: in a new temporary drives folder, or in\n"
         "                    --drives DIR if that holds no files yet\n"
         "  --no-window       with --replay: no window, as fast as it goes; ends with the\n"
         "                    recording (status 0), or status 2 if it is cut or damaged\n"
         "  --speed N         the speed of fast forward: 2, 4 or max (default 4)\n"
         "  --last-screen PNG write the picture shown when the program ends to PNG\n"
         "\n"
         "In the window:\n"
         "  Pause or F9       pause, and go on (a minimised window pauses by itself)\n"
         "  F10 or Tab, held  fast forward\n"
         "  - and =           kick length down and up, as keypad - and + (main row)\n"
         "  F12               save a screenshot (PNG) in the drives folder\n"
         "  Alt+Enter         fullscreen and back\n"
         "  A gamepad: left stick or d-pad moves the pointer, A and B are the first and\n"
         "  second buttons, the shoulder buttons kick length down and up, Start pauses,\n"
         "  a trigger held fast-forwards.\n"
         "\n"
         "The window's size, place, fullscreen and scaling, fast forward's speed\n"
         "(fast_forward=2, 4 or max) and whether a minimised window pauses\n"
         "(pause_when_minimised=yes or no) are kept in $XDG_CONFIG_HOME/gaffer/settings\n"
         "(else ~/.config/gaffer/settings); options given here win for that run and are\n"
         "not kept.\n";
}

// GAFFER_VERSION must be a quoted string, because the compiler joins it to the literals on either
// side.
std::string version_text(const std::string& program) {
  return program + " " GAFFER_VERSION "\n"
         "Gaffer, a football-club management game. Free software under the GNU General\n"
         "Public License, version 3 or any later version (GPL-3.0-or-later); there is NO\n"
         "WARRANTY, to the extent permitted by law.\n";
}

// Tries the folder beside the program, then the installed place relative to it, then the
// configured one, and returns the first that exists. An empty argument drops its candidates.
std::filesystem::path find_data_folder(const std::filesystem::path& program_folder,
                                       const std::filesystem::path& from_program,
                                       const std::filesystem::path& installed) {
  std::vector<std::filesystem::path> candidates;
  if (!program_folder.empty()) {
    candidates.push_back(program_folder / "data");
    // Folds ".." in the text alone, without asking the disk: /opt/g/bin with ../share/g becomes
    // /opt/g/share/g.
    if (!from_program.empty()) candidates.push_back((program_folder / from_program).lexically_normal());
  }
  if (!installed.empty()) candidates.push_back(installed);
  if (candidates.empty()) return "data";
  std::error_code ec;
  for (const auto& folder : candidates) {
    // With ec passed, a missing or unreadable folder counts as no and the search goes on, where
    // the other overload could throw.
    if (std::filesystem::is_directory(folder, ec)) return folder;
  }
  // When none exists, the last candidate is still returned, so the caller never gets an empty
  // path.
  return candidates.back();
}

std::filesystem::path default_data_folder() {
  std::error_code ec;
  // The link leads to the running binary even when it was started through PATH or a symbolic link.
  // If it cannot be read, the empty program folder leaves only the configured place to try.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return find_data_folder(ec ? std::filesystem::path() : exe.parent_path(), GAFFER_DATA_FROM_PROGRAM,
                          GAFFER_INSTALLED_DATA);
}

// A variable that is set but empty counts as unset. With neither variable usable, the folder is
// relative to the working directory.
std::filesystem::path default_drives_folder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "gaffer";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "gaffer";
  }
  return std::filesystem::path("gaffer");
}

}  // namespace app
