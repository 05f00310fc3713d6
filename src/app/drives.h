#pragma once
// The host folders behind the drives: the claim on a pair that every copy of the game
// holds while it runs, and the clearing of temporary files that a save killed midway
// left behind. (A script's or a replay's own pair: temporary_folder.h.)

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Held for as long as the program runs: every copy of the game on a pair of drive
// folders claims them. A copy that starts while no other holds a claim removes the
// unfinished saves of copies that have ended; a later one leaves them alone, since
// another copy's save may be under way, and is told so.
class DriveClaim {
 public:
  DriveClaim(const std::filesystem::path& drives, const std::vector<std::filesystem::path>& drive_folders);
  ~DriveClaim();
  DriveClaim(const DriveClaim&) = delete;
  DriveClaim& operator=(const DriveClaim&) = delete;
  bool held() const { return fd_ >= 0; }
  // No other copy held a claim when this one was taken.
  bool alone() const { return alone_; }
  // What the player is told at start: another copy on the same folders, or what kept
  // the claim from being taken; empty when neither.
  const std::string& warning() const { return warning_; }

 private:
  // 0 once the claim is held, shared, for the rest of the run; else the error number.
  int take(int fd, const std::vector<std::filesystem::path>& drive_folders);
  int fd_ = -1;
  bool alone_ = false;
  std::string warning_;
};

// Removes the temporary files of unfinished saves from the drive folders, and no other
// file. Only while no other copy holds a claim: another copy's save may be under way.
void remove_unfinished_saves(const std::vector<std::filesystem::path>& drive_folders);

}  // namespace app
