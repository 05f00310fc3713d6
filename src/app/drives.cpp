#include "app/drives.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <system_error>

#include "pc/dos.h"

namespace app {

namespace {

// Set by the signal handler and read by the run: a signal can reach nothing else.
volatile std::sig_atomic_t g_stop_signal = 0;

extern "C" void note_stop(int signal) { g_stop_signal = signal; }

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr const char* kClaimFile = ".in-use";

std::filesystem::path temporary_root() {
  std::error_code ec;
  if (const char* dir = std::getenv("TMPDIR"); dir && *dir) {
    const std::filesystem::path root(dir);
    if (root.is_absolute() && std::filesystem::is_directory(root, ec)) return root;
  }
  return "/tmp";
}

}  // namespace

std::filesystem::path make_temporary_folder() {
  std::string pattern = (temporary_root() / "gaffer-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

TemporaryFolder::TemporaryFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
  for (const int s : kStopSignals) std::signal(s, note_stop);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
  for (const int s : kStopSignals) std::signal(s, SIG_DFL);
}

bool stop_requested() { return g_stop_signal != 0; }
int stop_signal() { return g_stop_signal; }

DriveClaim::DriveClaim(const std::filesystem::path& drives) {
  std::error_code ec;
  std::filesystem::create_directories(drives, ec);
  const int fd = ::open((drives / kClaimFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // The lock goes with the process, however it ends.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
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
      if (path.extension() == pc::kTemporaryExtension && it->is_regular_file(ec)) std::filesystem::remove(path, ec);
    }
  }
}

}  // namespace app
