// The claim every running copy of the game holds on its drive folders: only a copy that
// starts while no other holds one clears the unfinished saves, and only the saves' own
// temporary files; folders that cannot be used or claimed say why.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/drives.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kInUse = "in use by another copy of the game; both save to the same files";

class DriveClaimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("gaffer-drive-claim-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "drives" / "A");
    fs::create_directories(root_ / "drives" / "B");
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path drives() const { return root_ / "drives"; }
  std::vector<fs::path> folders() const { return {drives() / "A", drives() / "B"}; }
  std::unique_ptr<app::DriveClaim> start() const { return std::make_unique<app::DriveClaim>(drives(), folders()); }
  void put(const char* name) const { std::ofstream(drives() / name) << "a save under way"; }
  bool has(const char* name) const { return fs::exists(drives() / name); }

  fs::path root_;
};

TEST_F(DriveClaimTest, AFirstCopyClearsOnlyTheSavesTemporaryFiles) {
  const char* temporary[] = {"A/GAME0000.$$$", "A/GAME9A0F.$$$", "B/GAMEFFFF.$$$"};
  const char* players[] = {"A/NOTES.$$$", "A/GAME.$$$", "A/game0001.$$$", "A/GAME00001.$$$", "B/GAME0001.TMP",
                           "A/NOTES.TXT"};
  for (const char* name : temporary) put(name);
  for (const char* name : players) put(name);
  fs::create_directories(drives() / "B" / "GAME0002.$$$");  // a folder, not a save's file
  const auto claim = start();
  EXPECT_TRUE(claim->held());
  EXPECT_TRUE(claim->alone());
  EXPECT_EQ(claim->warning(), "");
  for (const char* name : temporary) EXPECT_FALSE(has(name)) << name;
  for (const char* name : players) EXPECT_TRUE(has(name)) << name;
  EXPECT_TRUE(has("B/GAME0002.$$$"));
}

// The first copy quits while a later one saves: a copy that starts then must leave that
// save alone, and is told of the copy still running.
TEST_F(DriveClaimTest, EveryRunningCopyHoldsAClaimSoALateStarterLeavesTheirSavesAlone) {
  auto first = start();
  ASSERT_TRUE(first->alone());
  put("A/GAME0000.$$$");
  auto second = start();
  EXPECT_TRUE(second->held());
  EXPECT_FALSE(second->alone());
  EXPECT_EQ(second->warning(), "the drive folders in " + drives().string() + " are " + kInUse);
  EXPECT_TRUE(has("A/GAME0000.$$$"));
  first.reset();
  put("B/GAME0001.$$$");
  auto late = start();
  EXPECT_TRUE(late->held());
  EXPECT_FALSE(late->alone());
  EXPECT_NE(late->warning().find(kInUse), std::string::npos);
  EXPECT_TRUE(has("A/GAME0000.$$$"));
  EXPECT_TRUE(has("B/GAME0001.$$$"));
  // Once no copy runs, what they left is from saves that never finished.
  second.reset();
  late.reset();
  const auto next = start();
  EXPECT_TRUE(next->alone());
  EXPECT_EQ(next->warning(), "");
  EXPECT_FALSE(has("A/GAME0000.$$$"));
  EXPECT_FALSE(has("B/GAME0001.$$$"));
}

TEST_F(DriveClaimTest, FoldersThatCannotBeMadeOrClaimedSayWhatFailed) {
  std::ofstream(root_ / "a-file") << "not a folder";
  fs::create_directories(drives() / ".in-use");
  put("A/GAME0000.$$$");
  const struct Case {
    fs::path folder;
    std::string why;
  } cases[] = {{root_ / "a-file", "Not a directory"},
               {root_ / "a-file" / "drives", "Not a directory"},
               {root_ / std::string(300, 'x'), "File name too long"},
               {"/proc/gaffer-drives", "No such file or directory"},
               {drives(), (drives() / ".in-use").string() + ": Is a directory"}};
  for (const Case& c : cases) {
    const app::DriveClaim claim(c.folder, {c.folder / "A", c.folder / "B"});
    EXPECT_FALSE(claim.held()) << c.folder;
    EXPECT_FALSE(claim.alone()) << c.folder;
    const std::string said = "cannot use the drive folders in " + c.folder.string() + ": " + c.why + "; ";
    EXPECT_EQ(claim.warning().substr(0, said.size()), said) << claim.warning();
    EXPECT_EQ(claim.warning().find(kInUse), std::string::npos) << claim.warning();
  }
  // Unclaimed, the folders may be another copy's: its save under way stays.
  EXPECT_TRUE(has("A/GAME0000.$$$"));
}

}  // namespace
