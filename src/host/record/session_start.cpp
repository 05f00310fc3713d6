/*
 * Ties a recording to the computer it is made or played on. For recording, describe_session takes
 * down the machine settings and data file checksums, and saved_files gathers the files on the
 * drive folders. For replaying, open_replay describes this computer the same way, compares that
 * with the recording's header and then sets the machine configuration from it, while
 * restore_saved_files writes the saved games back. Both folder scans go through plain_files.
 */
#include "host/record/session_start.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

#include "pc/dos.h"

namespace host::record {

namespace {

std::optional<std::vector<uint8_t>> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The regular files of `folder` with plain DOS names, sorted by name.
std::vector<std::filesystem::path> plain_files(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // An error ends the walk quietly, so a missing folder gives an empty list.
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && pc::is_plain_dos_name(it->path().filename().string())) files.push_back(it->path());
  }
  // Directories are walked in no set order. shadowed() also relies on this sorting, which puts
  // upper-case letters before lower-case ones.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

Header describe_session(std::string_view program, const pc::MachineConfig& config) {
  Header h;
  h.program = program;
  h.build = config.adapter;
  h.floppies = config.floppies;
  h.mouse = config.mouse;
  h.ticks_at_start = config.ticks_at_start;
  for (const auto& path : plain_files(config.data_folder)) {
    const auto bytes = read_file(path);
    if (!bytes) continue;
    h.data.push_back({path.filename().string(), bytes->size(), crc32(*bytes)});
  }
  return h;
}

std::optional<Replay> open_replay(const std::filesystem::path& path, std::string_view program,
                                  pc::MachineConfig& config, std::string& error) {
  auto replay = Replay::load(path, error);
  if (!replay) return std::nullopt;
  // Compared before config is changed, so a refused recording leaves the caller's settings as they
  // were.
  if (const std::string why = mismatch(replay->header(), describe_session(program, config)); !why.empty()) {
    error = "cannot replay " + path.string() + ": " + why;
    return std::nullopt;
  }
  config.floppies = replay->header().floppies;
  config.mouse = replay->header().mouse;
  config.ticks_at_start = replay->header().ticks_at_start;
  return replay;
}

std::string upper_case(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Whether the game's DOS, which upper-cases names, takes `path` for another of `files`
// that it reads rather than this one (the upper-case name, else the first).
bool shadowed(const std::filesystem::path& path, std::span<const std::filesystem::path> files) {
  const std::string name = path.filename().string();
  const std::string upper = upper_case(name);
  if (name == upper) return false;
  // In sorted order SAVE.DAT comes before Save.dat, and that before save.dat. With all three
  // present the last two are shadowed; without SAVE.DAT, Save.dat meets itself first and is kept,
  // and only save.dat is shadowed.
  for (const auto& other : files) {
    const std::string theirs = other.filename().string();
    if (theirs == name) return false;  // the first of those that are not upper-case
    if (upper_case(theirs) == upper) return true;
  }
  return false;
}

std::vector<SavedFile> saved_files(std::span<const std::filesystem::path> drives, std::string& warning) {
  std::vector<SavedFile> saves;
  std::size_t total = 0;
  for (std::size_t drive = 0; drive < drives.size() && drive < 2; ++drive) {
    const auto files = plain_files(drives[drive]);
    for (const auto& path : files) {
      std::error_code ec;
      const auto size = std::filesystem::file_size(path, ec);
      // The size passes its own limit before it is added to total, so the sum cannot overflow.
      // Eight files of 4 MiB fill the 32 MiB exactly, and a ninth of one byte is left out. Count
      // and total run over both drives together.
      const bool fits = !ec && size <= kLargestSavedFile && total + size <= kLargestSavedGames &&
                        saves.size() < kMostSavedFiles && !shadowed(path, files);
      const auto bytes = fits ? read_file(path) : std::nullopt;
      if (!bytes) {
        // Appended to whatever the caller passed in, so it should start empty. A later, smaller
        // file may still fit.
        warning += (warning.empty() ? "" : ", ") + path.string();
        continue;
      }
      total += bytes->size();
      saves.push_back({static_cast<int>(drive), path.filename().string(), *bytes});
    }
  }
  if (!warning.empty()) warning = "not in the recording, so a replay will not find them: " + warning;
  return saves;
}

std::string restore_saved_files(std::span<const SavedFile> saves, std::span<const std::filesystem::path> drives) {
  // All folders are checked before the first file is written, so one that is not empty stops the
  // restore with no saved game written.
  for (const auto& folder : drives) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "cannot make the drive folder " + folder.string() + ": " + ec.message();
    if (!std::filesystem::is_empty(folder, ec) || ec) {
      return "a replay needs empty drive folders, and " + folder.string() + " is not empty";
    }
  }
  for (const SavedFile& file : saves) {
    const auto drive = static_cast<std::size_t>(file.drive);
    // A negative drive becomes a huge number in the cast and fails this bound too.
    if (drive >= drives.size() || !pc::is_plain_dos_name(file.name)) continue;
    const auto path = drives[drive] / file.name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the test below.
    out.close();
    if (!out) return "cannot write " + path.string();
  }
  return {};
}

}  // namespace host::record
