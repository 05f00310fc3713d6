/*
 * Turns the window's settings into "key=value" text and back, and keeps that text in one small
 * file. Reading goes from read_settings, which limits and checks the raw bytes, to parse_settings,
 * which splits them into lines, and on to parse_line, which picks a range or a pair of words by
 * key. One bad line refuses the whole text, so a caller gets a complete Settings or an untouched
 * default one with the problem named. Writing goes through format_settings into a temporary file
 * that is then renamed over the old one.
 */
#include "app/settings.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "app/options.h"

namespace app {

namespace {

constexpr int kLargestSide = 65535;  // far beyond any display; a number past it is damage
constexpr std::size_t kLargestFile = 4096;

// from_chars stops at the first character it cannot use, so the end is compared too: "800" passes,
// "800px" does not. A number too big for int fails through ec. `out` changes only on success.
bool parse_int(std::string_view text, int min, int max, std::optional<int>& out) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

bool parse_choice(std::string_view text, std::string_view yes, std::string_view no, std::optional<bool>& out) {
  if (text != yes && text != no) return false;
  out = text == yes;
  return true;
}

// A carriage return is dropped at the end only, so that lines ending in CR LF read like those
// ending in LF.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// A key given twice is no error: the later line overwrites the earlier.
bool parse_line(std::string_view key, std::string_view value, Settings& s) {
  if (key == "width") return parse_int(value, 1, kLargestSide, s.width);
  if (key == "height") return parse_int(value, 1, kLargestSide, s.height);
  if (key == "x") return parse_int(value, -kLargestSide, kLargestSide, s.x);
  if (key == "y") return parse_int(value, -kLargestSide, kLargestSide, s.y);
  if (key == "fullscreen") return parse_choice(value, "yes", "no", s.fullscreen);
  if (key == "scaling") return parse_choice(value, "pixel-perfect", "smooth", s.pixel_perfect);
  if (key == "pause_when_minimised") return parse_choice(value, "yes", "no", s.pause_when_minimised);
  if (key == "fast_forward") {
    s.fast_forward = parse_speed(value);
    return s.fast_forward.has_value();
  }
  return false;
}

}  // namespace

std::filesystem::path settings_file() {
  // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg && xdg[0] == '/') {
    return std::filesystem::path(xdg) / "gaffer" / "settings";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".config" / "gaffer" / "settings";
  }
  // read_settings takes the empty path as "no file", write_settings as an error to report.
  return {};
}

std::optional<Settings> parse_settings(std::string_view text, std::string& problem) {
  Settings s;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    // The last line may lack its newline. npos + 1 would wrap to 0, remove nothing and loop for
    // ever, so that case takes all the rest.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    // The first '=' splits the line and both halves are trimmed, so "width = 800" gives "width"
    // and "800".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos ||
        !parse_line(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)), s)) {
      // The number counts blank and comment lines too, so it matches what an editor shows.
      problem = "line " + std::to_string(number) + " (\"" + std::string(line.substr(0, 40)) + "\") is not understood";
      return std::nullopt;
    }
  }
  // A size is both sides or neither; a place likewise.
  if (s.width.has_value() != s.height.has_value() || s.x.has_value() != s.y.has_value()) {
    problem = "it gives only one side of the window's size or place";
    return std::nullopt;
  }
  return s;
}

std::string format_settings(const Settings& s) {
  std::ostringstream out;
  out << "# Gaffer's window, kept between runs. Options on the command line win for that run.\n";
  // Half a pair is left out, as parse_settings would refuse the file for it.
  if (s.width && s.height) out << "width=" << *s.width << "\nheight=" << *s.height << "\n";
  if (s.x && s.y) out << "x=" << *s.x << "\ny=" << *s.y << "\n";
  if (s.fullscreen) out << "fullscreen=" << (*s.fullscreen ? "yes" : "no") << "\n";
  if (s.pixel_perfect) out << "scaling=" << (*s.pixel_perfect ? "pixel-perfect" : "smooth") << "\n";
  if (s.fast_forward) out << "fast_forward=" << (*s.fast_forward == 0 ? "max" : std::to_string(*s.fast_forward)) << "\n";
  if (s.pause_when_minimised) out << "pause_when_minimised=" << (*s.pause_when_minimised ? "yes" : "no") << "\n";
  return out.str();
}

LoadedSettings read_settings(const std::filesystem::path& file) {
  LoadedSettings loaded;
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return loaded;
  std::ifstream in(file, std::ios::binary);
  // One byte more than the limit is asked for: 4096 bytes still pass, while a longer file fills
  // all 4097 and is refused without being read to its end.
  std::string text(kLargestFile + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer ends the read with eofbit and failbit set, which is normal
  // here, so only badbit is tested.
  if (in.bad()) {
    loaded.problem = "it cannot be read";
    return loaded;
  }
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > kLargestFile) {
    loaded.problem = "it is far too long";
    return loaded;
  }
  if (text.find('\0') != std::string::npos) {
    loaded.problem = "it holds binary data";
    return loaded;
  }
  if (const auto parsed = parse_settings(text, loaded.problem)) loaded.settings = *parsed;
  return loaded;
}

std::string write_settings(const std::filesystem::path& file, const Settings& settings) {
  if (file.empty()) return "there is no home folder to keep it in";
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) return "cannot make " + file.parent_path().string() + ": " + ec.message();
  // The process number keeps two running copies off each other's temporary file, and the same
  // folder keeps the rename within one file system.
  const std::filesystem::path temporary = file.string() + "." + std::to_string(::getpid()) + ".new";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << format_settings(settings);
    // Closing flushes the buffer, so a full disk shows in the stream's state before the old file
    // is replaced.
    out.close();
    if (!out) {
      std::filesystem::remove(temporary, ec);
      return "cannot write " + temporary.string();
    }
  }
  std::filesystem::rename(temporary, file, ec);
  if (ec) {
    std::error_code ignored;  // the clean-up's own outcome must not hide the rename's
    std::filesystem::remove(temporary, ignored);
    return "cannot replace " + file.string() + ": " + ec.message();
  }
  return {};
}

}  // namespace app
