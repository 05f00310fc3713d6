#pragma once
// The DOS file services the game uses, on drive letters that map to host folders.
// Failures carry DOS error numbers. A host file with no write permission is read-only:
// opening it for writing, creating, removing or renaming over it is denied. File names
// are plain 8.3 names, optionally after a backslash (the root of the current drive);
// nothing else reaches the host.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pc {

namespace dos_error {
inline constexpr uint16_t kFileNotFound = 2;
inline constexpr uint16_t kPathNotFound = 3;
inline constexpr uint16_t kTooManyOpenFiles = 4;
inline constexpr uint16_t kAccessDenied = 5;
inline constexpr uint16_t kInvalidHandle = 6;
inline constexpr uint16_t kInvalidData = 13;
inline constexpr uint16_t kInvalidDrive = 15;
inline constexpr uint16_t kWriteFault = 29;
inline constexpr uint16_t kReadFault = 30;
inline constexpr uint16_t kFileExists = 80;
}  // namespace dos_error

// A DOS call's outcome: a value (handle, count, position) or an error number.
struct DosResult {
  uint32_t value = 0;
  uint16_t error = 0;
  bool ok() const { return error == 0; }
};

enum class SeekFrom : uint8_t { Start = 0, Current = 1, End = 2 };

class Dos {
 public:
  // `drives[n]` is the host folder of drive number n (0 = A:). `fallback` is where
  // a file opened for reading is looked for when its drive does not have it.
  Dos(std::vector<std::filesystem::path> drives, std::filesystem::path fallback, uint8_t current_drive = 0);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  uint8_t current_drive() const { return current_; }     // function 19h
  uint8_t select_disk(uint8_t drive);                     // function 0Eh: returns the drive count
  DosResult open(std::string_view name, uint8_t mode);    // function 3Dh
  DosResult create(std::string_view name);                // function 3Ch
  DosResult create_new(std::string_view name);            // function 5Bh: fails if it exists
  DosResult remove(std::string_view name);                // function 41h
  DosResult close(uint16_t handle);                       // function 3Eh
  DosResult read(uint16_t handle, std::span<uint8_t> into);          // function 3Fh
  DosResult write(uint16_t handle, std::span<const uint8_t> from);   // function 40h
  DosResult seek(uint16_t handle, int32_t offset, SeekFrom from);    // function 42h
  // Function 56h. Departure: an existing target is replaced in one step (DOS refuses
  // it), so a finished file can take the place of an older one without a gap; it keeps
  // the old file's mode, and a read-only one is refused with access denied, as an
  // overwrite in place would be; the folder is then synced, so the new name is on the
  // disk when the call returns.
  DosResult rename(std::string_view from, std::string_view to);
  DosResult commit(uint16_t handle);                                  // function 68h: to the disk

  // The host folder that holds `name` for writing, if the name is acceptable.
  std::optional<std::filesystem::path> host_path(std::string_view name) const;
  std::size_t drive_count() const { return drives_.size(); }

  // Called after every change a drive folder keeps: a file opened for writing closed or
  // committed, a file renamed or removed. A host that copies the folders elsewhere listens.
  void set_change_listener(std::function<void()> listener) { changed_ = std::move(listener); }

  // Test hook: writes fail with a write fault once this many more bytes are written.
  void fail_writes_after(std::optional<std::size_t> bytes) { write_budget_ = bytes; }

 private:
  struct OpenFile;
  DosResult add_handle(std::FILE* file, uint8_t mode);
  OpenFile* find(uint16_t handle);
  void changed() const {
    if (changed_) changed_();
  }

  std::vector<std::filesystem::path> drives_;
  std::filesystem::path fallback_;
  uint8_t current_;
  std::map<uint16_t, std::unique_ptr<OpenFile>> files_;
  std::optional<std::size_t> write_budget_;
  std::function<void()> changed_;
};

// True when `name` is a plain DOS file name: up to 8 characters, an optional full
// stop and up to 3 more, from letters, digits and a few safe signs.
bool is_plain_dos_name(std::string_view name);

}  // namespace pc
