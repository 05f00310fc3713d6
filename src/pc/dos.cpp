/*
 * Carries DOS file calls out on host files through C stdio. A name goes through host_path, which
 * yields one path inside a drive folder or nothing; open, create and create_new then pass the
 * opened stream to add_handle, which gives it a number. read, write, seek, commit and close look
 * that number up again with find, and the mode stored beside the stream decides what is allowed.
 * Once a change has succeeded on the host, changed() tells the listener, so the listener finds it
 * already done.
 */
#include "pc/dos.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <system_error>

namespace pc {

// Owns its stream: erasing the map entry closes the file, and a copy would close it twice.
struct Dos::OpenFile {
  OpenFile(std::FILE* f, uint8_t m) : file(f), mode(m) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { std::fclose(file); }
  std::FILE* file;
  uint8_t mode;  // 0 read, 1 write, 2 read/write
};

namespace {

constexpr uint16_t kFirstHandle = 5;  // 0-4 are the standard devices
// With the lowest free number handed out each time, handles run from 5 to 19.
constexpr std::size_t kMaxOpenFiles = 15;

// A rename is on the disk only once its folder is.
void sync_folder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// DOS's read-only attribute is the host file's lack of any write permission, as the
// Linux FAT driver maps it. Decided by the mode bits, not by trying to open the file:
// root may write a file that has none.
bool is_read_only(const std::filesystem::path& path) {
  // A missing file or a folder is not a regular file and so counts as not read-only: new names can
  // be created, and callers test for folders themselves.
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  constexpr auto kWrite = std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                          std::filesystem::perms::others_write;
  return std::filesystem::is_regular_file(status) && (status.permissions() & kWrite) == std::filesystem::perms::none;
}

bool is_name_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '$' || c == '!';
}

}  // namespace

// The split is at the first full stop, so a second one lands in the extension and is refused as a
// character: "A.B.C" fails, as does ".." with its empty stem. Separators and colons fail too,
// which keeps host_path's result directly inside the drive folder.
bool is_plain_dos_name(std::string_view name) {
  const auto dot = name.find('.');
  const std::string_view stem = name.substr(0, dot);
  const std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (stem.empty() || stem.size() > 8 || ext.size() > 3) return false;
  return std::all_of(stem.begin(), stem.end(), is_name_char) && std::all_of(ext.begin(), ext.end(), is_name_char);
}

Dos::Dos(std::vector<std::filesystem::path> drives, std::filesystem::path fallback, uint8_t current_drive)
    : drives_(std::move(drives)), fallback_(std::move(fallback)), current_(current_drive) {}

// Defined here because destroying the handle map needs the complete OpenFile.
Dos::~Dos() = default;

// An unknown drive leaves the current one as it was; the count returned is the same either way.
uint8_t Dos::select_disk(uint8_t drive) {
  if (drive < drives_.size()) current_ = drive;
  return static_cast<uint8_t>(drives_.size());
}

// For example "b:\save.dat" gives drive 1 and then "SAVE.DAT" in that drive's folder. One leading
// backslash is dropped; a path with a further one fails the name check.
std::optional<std::filesystem::path> Dos::host_path(std::string_view name) const {
  uint8_t drive = current_;
  if (name.size() >= 2 && name[1] == ':') {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    drive = static_cast<uint8_t>(letter - 'A');
    name.remove_prefix(2);
  }
  // Every drive folder is one flat root: "\NAME" and "NAME" are the same file.
  if (!name.empty() && name.front() == '\\') name.remove_prefix(1);
  if (drive >= drives_.size() || !is_plain_dos_name(name)) return std::nullopt;
  // Host names may be case-sensitive, so every spelling is brought to the one upper-case file.
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
  return drives_[drive] / upper;
}

// Takes over the stream whatever the outcome: when the table is full it is closed here, so callers
// must not close it.
DosResult Dos::add_handle(std::FILE* file, uint8_t mode) {
  if (files_.size() >= kMaxOpenFiles) {
    std::fclose(file);
    return {0, dos_error::kTooManyOpenFiles};
  }
  // Closed numbers are used again: with 5 and 7 open, the next is 6.
  uint16_t handle = kFirstHandle;
  while (files_.count(handle)) ++handle;
  files_[handle] = std::make_unique<OpenFile>(file, mode);
  return {handle, 0};
}

Dos::OpenFile* Dos::find(uint16_t handle) {
  const auto it = files_.find(handle);
  return it == files_.end() ? nullptr : it->second.get();
}

DosResult Dos::open(std::string_view name, uint8_t mode) {
  const auto path = host_path(name);
  if (!path) return {0, dos_error::kPathNotFound};
  // Only the low two bits choose the access, so 42h opens as 2; the value 3 is refused.
  mode &= 0x03;
  if (mode > 2) return {0, dos_error::kAccessDenied};
  // "r+b" neither creates nor empties the file. It serves write-only handles too, whose reads are
  // refused by read().
  const char* how = mode == 0 ? "rb" : "r+b";
  std::error_code ec;
  std::filesystem::path chosen = *path;
  if (mode != 0 && is_read_only(chosen)) return {0, dos_error::kAccessDenied};
  if (!std::filesystem::is_regular_file(chosen, ec)) {
    if (std::filesystem::exists(chosen, ec)) return {0, dos_error::kAccessDenied};
    // Files the drive lacks come from the installed data folder, read only.
    chosen = fallback_ / path->filename();
    if (mode != 0 || fallback_.empty() || !std::filesystem::is_regular_file(chosen, ec)) {
      return {0, dos_error::kFileNotFound};
    }
  }
  std::FILE* file = std::fopen(chosen.c_str(), how);
  if (!file) return {0, dos_error::kAccessDenied};
  return add_handle(file, mode);
}

DosResult Dos::create(std::string_view name) {
  const auto path = host_path(name);
  if (!path) return {0, dos_error::kPathNotFound};
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  if (std::filesystem::is_directory(*path, ec) || is_read_only(*path)) return {0, dos_error::kAccessDenied};
  // "w+b" empties an existing file, so the folder and read-only checks have to come first.
  std::FILE* file = std::fopen(path->c_str(), "w+b");
  if (!file) return {0, ec ? dos_error::kPathNotFound : dos_error::kAccessDenied};
  return add_handle(file, 2);
}

DosResult Dos::create_new(std::string_view name) {
  const auto path = host_path(name);
  if (!path) return {0, dos_error::kPathNotFound};
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  // Exclusive: of two programs creating the same name, only one gets it.
  const int fd = ::open(path->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return {0, errno == EEXIST ? dos_error::kFileExists : dos_error::kAccessDenied};
  // From here the stream owns the descriptor; if fdopen fails it does not, and the descriptor is
  // closed by hand.
  std::FILE* file = ::fdopen(fd, "w+b");
  if (!file) {
    ::close(fd);
    return {0, dos_error::kAccessDenied};
  }
  return add_handle(file, 2);
}

DosResult Dos::remove(std::string_view name) {
  const auto path = host_path(name);
  if (!path) return {0, dos_error::kPathNotFound};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*path, ec)) return {0, dos_error::kFileNotFound};
  // The host decides a removal by the folder's permissions, not the file's, so the read-only rule
  // has to be checked here.
  if (is_read_only(*path) || !std::filesystem::remove(*path, ec)) return {0, dos_error::kAccessDenied};
  changed();
  return {};
}

DosResult Dos::close(uint16_t handle) {
  const OpenFile* f = find(handle);
  if (!f) return {0, dos_error::kInvalidHandle};
  // Read before the erase, which destroys the entry f points to. The listener is called after it,
  // when fclose has already flushed the stream.
  const bool written = f->mode != 0;
  files_.erase(handle);
  if (written) changed();
  return {};
}

DosResult Dos::read(uint16_t handle, std::span<uint8_t> into) {
  OpenFile* f = find(handle);
  if (!f || f->mode == 1) return {0, f ? dos_error::kAccessDenied : dos_error::kInvalidHandle};
  const std::size_t got = std::fread(into.data(), 1, into.size(), f->file);
  // A short count alone is the end of the file and succeeds, with 0 bytes once nothing is left;
  // only a stream error makes it a fault.
  if (got < into.size() && std::ferror(f->file)) return {0, dos_error::kReadFault};
  return {static_cast<uint32_t>(got), 0};
}

DosResult Dos::write(uint16_t handle, std::span<const uint8_t> from) {
  OpenFile* f = find(handle);
  if (!f || f->mode == 0) return {0, f ? dos_error::kAccessDenied : dos_error::kInvalidHandle};
  std::size_t count = from.size();
  bool faulted = false;
  // With 10 bytes left in the budget, a write of 16 stores 10, returns 10 with a write fault, and
  // leaves 0 for the next.
  if (write_budget_) {
    faulted = count > *write_budget_;
    count = std::min(count, *write_budget_);
    *write_budget_ -= count;
  }
  // A full disk (ENOSPC) and a file-size limit (EFBIG: the program ignores SIGXFSZ) both
  // make a short write: a write fault.
  const std::size_t put = std::fwrite(from.data(), 1, count, f->file);
  // Flushing on each write brings a host error out in this call instead of a later one.
  if (faulted || put < count || std::fflush(f->file) != 0) return {static_cast<uint32_t>(put), dos_error::kWriteFault};
  return {static_cast<uint32_t>(put), 0};
}

// Returns the new position from the start: in a 100-byte file, End with -10 gives 90, and Current
// with 0 just reports the position.
DosResult Dos::seek(uint16_t handle, int32_t offset, SeekFrom from) {
  OpenFile* f = find(handle);
  if (!f) return {0, dos_error::kInvalidHandle};
  const int whence = from == SeekFrom::Start ? SEEK_SET : from == SeekFrom::Current ? SEEK_CUR : SEEK_END;
  if (std::fseek(f->file, offset, whence) != 0) return {0, dos_error::kAccessDenied};
  const long position = std::ftell(f->file);
  if (position < 0) return {0, dos_error::kAccessDenied};
  return {static_cast<uint32_t>(position), 0};
}

DosResult Dos::rename(std::string_view from, std::string_view to) {
  const auto source = host_path(from);
  const auto target = host_path(to);
  if (!source || !target) return {0, dos_error::kPathNotFound};
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*source, ec)) return {0, dos_error::kFileNotFound};
  if (std::filesystem::is_directory(*target, ec) || is_read_only(*target)) return {0, dos_error::kAccessDenied};
  // The new file takes the old one's place with its mode, as a file written in place would.
  if (std::filesystem::exists(*target, ec)) {
    // Done before the rename, so the file does not appear under its new name with the wrong mode.
    std::filesystem::permissions(*source, std::filesystem::status(*target, ec).permissions(), ec);
  }
  std::filesystem::rename(*source, *target, ec);
  // The rename has overwritten ec, so only its own outcome is judged here.
  if (ec) return {0, dos_error::kAccessDenied};
  sync_folder(target->parent_path());
  changed();
  return {};
}

DosResult Dos::commit(uint16_t handle) {
  OpenFile* f = find(handle);
  if (!f) return {0, dos_error::kInvalidHandle};
  // The order matters: fflush hands the stream's buffer to the system, and fsync can only put on
  // the disk what the system already has.
  if (std::fflush(f->file) != 0 || ::fsync(::fileno(f->file)) != 0) return {0, dos_error::kWriteFault};
  changed();
  return {};
}

}  // namespace pc
