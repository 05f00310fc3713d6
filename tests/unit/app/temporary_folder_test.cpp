// The temporary drives of a script or a replay: each run holds its folder while it
// lives, and a run clears only the folders that runs which were killed left: ours by
// name, owner and kind, and held by no one.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

class TemporaryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("gaffer-temporary-test-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "elsewhere");
  }
  void TearDown() override { fs::remove_all(root_); }

  // A folder as a killed run leaves it: its drives, a save, and its unlocked `.held`.
  fs::path left_behind(const std::string& name, const fs::path& where = {}) const {
    const fs::path folder = (where.empty() ? root_ : where) / name;
    fs::create_directories(folder / "A");
    fs::create_directories(folder / "B");
    std::ofstream(folder / "A" / "GAME.DAT") << "a saved game";
    std::ofstream(folder / ".in-use");
    std::ofstream(folder / ".held");
    return folder;
  }

  fs::path root_;
};

TEST_F(TemporaryFolderTest, ARunHoldsItsFolderWhileItLivesAndTakesItWithIt) {
  fs::path made;
  {
    const app::TemporaryFolder folder(root_);
    made = folder.path();
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.parent_path(), root_);
    EXPECT_EQ(made.filename().string().rfind("gaffer-", 0), 0u);
    EXPECT_TRUE(fs::is_regular_file(made / ".held"));
    EXPECT_FALSE(fs::exists(made / ".held-new"));
    std::ofstream(made / "A") << "a drive's file";
    EXPECT_EQ(app::remove_abandoned_temporary_folders(root_), 0);
    EXPECT_TRUE(fs::exists(made / "A"));
  }
  EXPECT_FALSE(fs::exists(made));
}

TEST_F(TemporaryFolderTest, OnlyFoldersThatKilledRunsLeftAreRemoved) {
  const fs::path killed = left_behind("gaffer-Ab12Cd");
  fs::create_directories(killed / "A" / "deeper" / "still");
  std::ofstream(killed / "A" / "deeper" / "still" / "file") << "x";
  // A link inside a folder left behind goes, and what it points at stays.
  const fs::path target = left_behind("gaffer-Target", root_ / "elsewhere");
  fs::create_directory_symlink(target, killed / "B" / "link");
  // Not the temporary folders' pattern, a folder with no `.held`, a `.held` that is not
  // a file, a link named like one: all stay, and what the link points at too.
  const fs::path stay[] = {left_behind("gaffer-Ab12C"), left_behind("gaffer-Ab12Cde"), left_behind("gaffer-Ab_2Cd"),
                           left_behind("Gaffer-Ab12Cd"), left_behind("gaffer-smoke-Ab12Cd")};
  fs::create_directories(root_ / "gaffer-NoHeld" / "A");
  fs::create_directories(root_ / "gaffer-DirHld" / ".held");
  fs::create_directory_symlink(target, root_ / "gaffer-Linked");
  std::ofstream(root_ / "gaffer-AFile1") << "a file of that name";

  EXPECT_EQ(app::remove_abandoned_temporary_folders(root_), 1);
  EXPECT_FALSE(fs::exists(killed));
  for (const fs::path& folder : stay) EXPECT_TRUE(fs::exists(folder / "A" / "GAME.DAT")) << folder;
  EXPECT_TRUE(fs::exists(root_ / "gaffer-NoHeld" / "A"));
  EXPECT_TRUE(fs::exists(root_ / "gaffer-DirHld" / ".held"));
  EXPECT_TRUE(fs::is_symlink(root_ / "gaffer-Linked"));
  EXPECT_TRUE(fs::exists(target / "A" / "GAME.DAT"));
  EXPECT_TRUE(fs::exists(root_ / "gaffer-AFile1"));
}

// Another run holds the lock, as a living run does; and another user's folder stays
// (made only where the test may give a folder away).
TEST_F(TemporaryFolderTest, AFolderHeldElsewhereOrAnotherUsersStays) {
  const fs::path held = left_behind("gaffer-Held01");
  const int fd = ::open((held / ".held").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_SH), 0);
  EXPECT_EQ(app::remove_abandoned_temporary_folders(root_), 0);
  EXPECT_TRUE(fs::exists(held / "A" / "GAME.DAT"));
  ::close(fd);
  if (::geteuid() == 0) {
    const fs::path others = left_behind("gaffer-Others");
    for (const auto& entry : fs::recursive_directory_iterator(others)) ASSERT_EQ(::lchown(entry.path().c_str(), 65534, 65534), 0);
    ASSERT_EQ(::lchown(others.c_str(), 65534, 65534), 0);
    EXPECT_EQ(app::remove_abandoned_temporary_folders(root_), 1);  // the one let go above
    EXPECT_TRUE(fs::exists(others / "A" / "GAME.DAT"));
  } else {
    EXPECT_EQ(app::remove_abandoned_temporary_folders(root_), 1);
  }
  EXPECT_FALSE(fs::exists(held));
}

}  // namespace
