#pragma once
// The drives of a script or a replay: a fresh temporary folder of their own, and the
// clearing of those that runs which were killed left behind.

#include <filesystem>

namespace app {

// Where temporary drives are made: $TMPDIR, or /tmp when TMPDIR is unset, relative,
// missing or not a folder.
std::filesystem::path temporary_root();

// A fresh folder `gaffer-XXXXXX` under `root`, held for as long as this lives and
// removed when it goes. It is held by a lock on its file `.held`, which the kernel lets
// go however the run ends, so a later run can tell a folder left by a run that was
// killed (SIGKILL gives none the chance to clean up) from one still in use.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::filesystem::path& root);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int held_ = -1;  // `.held`, open and locked
};

// Removes the folders that earlier runs left in `root`: only those named
// `gaffer-XXXXXX` that are folders (a link is never followed), belong to this user and
// hold a `.held` that no living run has locked. A folder without one (another program's,
// or a run's killed in the moment before it took the lock) stays. Returns how many went.
int remove_abandoned_temporary_folders(const std::filesystem::path& root);

}  // namespace app
