#pragma once
// The host folders behind the drives: a temporary pair for a headless run, the claim
// on a pair that one copy of the game holds while it runs, and the clearing of
// temporary files that a save killed midway left behind.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// A fresh folder under $TMPDIR (or /tmp when TMPDIR is unset, relative, missing or not
// a folder); empty when none can be made.
std::filesystem::path make_temporary_folder();

// Removes the folder when it goes, and on SIGTERM, SIGINT or SIGHUP: the signal asks
// the run to end (`stop_requested`), the run ends, and the folder goes with it.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::filesystem::path folder);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

 private:
  std::filesystem::path folder_;
};
// True once a terminating signal has arrived.
bool stop_requested();
// The signal that asked the run to end (0 if none).
int stop_signal();

// Held for as long as the program runs: the first copy of the game on a pair of drive
// folders claims them; a later copy on the same folders is told so.
class DriveClaim {
 public:
  explicit DriveClaim(const std::filesystem::path& drives);
  ~DriveClaim();
  DriveClaim(const DriveClaim&) = delete;
  DriveClaim& operator=(const DriveClaim&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Removes the temporary files (".$$$") of unfinished saves from the drive folders.
// Only the copy that holds the claim may: another copy's save may be under way.
void remove_unfinished_saves(const std::vector<std::filesystem::path>& drive_folders);

}  // namespace app
