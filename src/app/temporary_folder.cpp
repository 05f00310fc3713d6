#include "app/temporary_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace app {

namespace {

constexpr std::string_view kPrefix = "gaffer-";
constexpr std::size_t kUniqueLetters = 6;  // mkdtemp's XXXXXX
constexpr const char* kHeld = ".held";
constexpr const char* kHeldUnnamed = ".held-new";
constexpr int kDeepest = 16;  // a drive folder and what is in it are far less deep

// An open descriptor, closed when it goes.
struct Fd {
  explicit Fd(int value) : fd(value) {}
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int fd;
};

bool is_temporary_name(std::string_view name) {
  if (name.size() != kPrefix.size() + kUniqueLetters || !name.starts_with(kPrefix)) return false;
  for (const char c : name.substr(kPrefix.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) return false;
  }
  return true;
}

bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::vector<std::string> names_in(int folder) {
  std::vector<std::string> names;
  const int fd = ::dup(folder);
  if (fd < 0) return names;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  ::closedir(dir);
  return names;
}

// Everything in the open folder, through descriptors and never through a link.
void empty_folder(int folder, int depth) {
  for (const std::string& name : names_in(folder)) {
    struct stat st {};
    if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(st.st_mode)) {
      ::unlinkat(folder, name.c_str(), 0);
      continue;
    }
    if (depth >= kDeepest) continue;
    const Fd inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (inner.fd < 0) continue;
    empty_folder(inner.fd, depth + 1);
    ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
  }
}

// The folder `name` in `root` if it is one a killed run left: ours, not a link, with a
// `.held` that no run holds. Removed while its lock is held here, so that another run
// clearing at the same moment passes it by.
bool remove_if_abandoned(int root, const std::string& name) {
  struct stat seen {};
  if (::fstatat(root, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISDIR(seen.st_mode) || seen.st_uid != ::geteuid()) return false;
  const Fd folder(::openat(root, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat opened {};
  if (folder.fd < 0 || ::fstat(folder.fd, &opened) != 0 || !same_file(seen, opened)) return false;
  const Fd held(::openat(folder.fd, kHeld, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat lock {};
  if (held.fd < 0 || ::fstat(held.fd, &lock) != 0 || !S_ISREG(lock.st_mode) || lock.st_uid != ::geteuid()) {
    return false;
  }
  if (::flock(held.fd, LOCK_EX | LOCK_NB) != 0) return false;  // a living run's
  empty_folder(folder.fd, 0);
  struct stat now {};
  if (::fstatat(root, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(now, opened)) return false;
  return ::unlinkat(root, name.c_str(), AT_REMOVEDIR) == 0;
}

// Takes the lock on a file of its own, then gives the file its name: a `.held` that
// can be seen is always locked while its run lives.
int hold(const std::filesystem::path& folder) {
  const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (dir.fd < 0) return -1;
  const int fd = ::openat(dir.fd, kHeldUnnamed, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::renameat(dir.fd, kHeldUnnamed, dir.fd, kHeld) != 0) {
    // Unheld, it stays nameless: no later run takes the folder for one left behind.
    ::unlinkat(dir.fd, kHeldUnnamed, 0);
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::filesystem::path temporary_root() {
  std::error_code ec;
  if (const char* dir = std::getenv("TMPDIR"); dir && *dir) {
    const std::filesystem::path root(dir);
    if (root.is_absolute() && std::filesystem::is_directory(root, ec)) return root;
  }
  return "/tmp";
}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& root) {
  std::string pattern = (root / (std::string(kPrefix) + std::string(kUniqueLetters, 'X'))).string();
  if (!::mkdtemp(pattern.data())) return;
  folder_ = pattern;
  held_ = hold(folder_);
}

TemporaryFolder::~TemporaryFolder() {
  if (!folder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  if (held_ >= 0) ::close(held_);
}

int remove_abandoned_temporary_folders(const std::filesystem::path& root) {
  const Fd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.fd < 0) return 0;
  int removed = 0;
  for (const std::string& name : names_in(dir.fd)) {
    if (is_temporary_name(name) && remove_if_abandoned(dir.fd, name)) ++removed;
  }
  return removed;
}

}  // namespace app
