#include "app/drives.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "saves/temporary_names.h"

namespace app {

namespace {

constexpr const char* kClaimFile = ".in-use";

// A lock on the whole claim file. Open file description locks: they go with this open
// file however the program ends, and turn from exclusive to shared in one step, where
// flock lets go first and another copy could take the lock between.
bool lock_claim(int fd, short type, bool wait) {
  struct flock whole {};
  whole.l_type = type;
  whole.l_whence = SEEK_SET;
  return ::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &whole) == 0;
}

std::string unusable(const std::filesystem::path& drives, const std::string& why, const char* consequence) {
  return "cannot use the drive folders in " + drives.string() + ": " + why + "; " + consequence;
}

}  // namespace

DriveClaim::DriveClaim(const std::filesystem::path& drives, const std::vector<std::filesystem::path>& drive_folders) {
  std::error_code ec;
  std::filesystem::create_directories(drives, ec);
  // Without its folders the game still plays; only its saves fail.
  if (ec) {
    warning_ = unusable(drives, ec.message(), "the game runs, and saving shows a disk error");
    return;
  }
  const std::filesystem::path file = drives / kClaimFile;
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  const int error = fd < 0 ? errno : take(fd, drive_folders);
  if (error == 0) {
    fd_ = fd;
    if (!alone_) {
      warning_ = "the drive folders in " + drives.string() +
                 " are in use by another copy of the game; both save to the same files";
    }
    return;
  }
  alone_ = false;
  warning_ = unusable(drives, file.string() + ": " + std::strerror(error),
                      "the game runs, but cannot tell whether another copy uses them");
  if (fd >= 0) ::close(fd);
}

int DriveClaim::take(int fd, const std::vector<std::filesystem::path>& drive_folders) {
  // Exclusive for a moment, while the folders are cleared: granted only when no other
  // copy holds a claim.
  alone_ = lock_claim(fd, F_WRLCK, false);
  if (!alone_ && errno != EAGAIN && errno != EACCES) return errno;
  if (alone_) remove_unfinished_saves(drive_folders);
  // Shared for the rest of the run; waits only for a copy clearing the folders at start.
  return lock_claim(fd, F_RDLCK, true) ? 0 : errno;
}

DriveClaim::~DriveClaim() {
  if (fd_ >= 0) ::close(fd_);
}

void remove_unfinished_saves(const std::vector<std::filesystem::path>& drive_folders) {
  for (const auto& folder : drive_folders) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
      const auto& path = it->path();
      if (saves::is_temporary_name(path.filename().string()) && it->is_regular_file(ec)) {
        std::filesystem::remove(path, ec);
      }
    }
  }
}

}  // namespace app
