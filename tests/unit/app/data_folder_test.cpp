// Where the program looks for its data files: data/ beside it, then the install tree's
// data folder relative to it, then the folder compiled in.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/options.h"

namespace {

namespace fs = std::filesystem;

// Checks the order in which app::find_data_folder tries its candidates, by making some of them in
// a scratch tree and comparing the path it returns. SetUp makes only bin/, so any other candidate
// exists only where a test creates it. TearDown removes the tree, whose name holds the process id
// so that runs side by side do not share it.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("gaffer-data-folder-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(bin());
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path bin() const { return root_ / "prefix" / "bin"; }
  fs::path shared() const { return root_ / "prefix" / "share" / "gaffer"; }
  fs::path configured() const { return root_ / "configured" / "gaffer"; }
  fs::path find() const { return app::find_data_folder(bin(), "../share/gaffer", configured()); }

  fs::path root_;
};

TEST_F(DataFolderTest, DataBesideTheProgramComesFirst) {
  fs::create_directories(bin() / "data");
  fs::create_directories(shared());
  fs::create_directories(configured());
  EXPECT_EQ(find(), bin() / "data");
}

TEST_F(DataFolderTest, AnInstalledProgramFindsTheDataOfItsOwnTree) {
  fs::create_directories(shared());
  fs::create_directories(configured());
  // Paths compare element by element, so the result must be prefix/share/gaffer with the .. of
  // ../share/gaffer already resolved, not merely another path to the same folder.
  EXPECT_EQ(find(), shared());
}

TEST_F(DataFolderTest, TheConfiguredFolderWhenTheTreeHasNone) {
  fs::create_directories(configured());
  EXPECT_EQ(find(), configured());
}

TEST_F(DataFolderTest, AFileNamedDataIsNoFolder) {
  { std::ofstream(bin() / "data") << "not a folder"; }
  fs::create_directories(shared());
  EXPECT_EQ(find(), shared());
}

TEST_F(DataFolderTest, NoFolderAtAllNamesTheConfiguredOne) {
  EXPECT_EQ(find(), configured());
}

TEST_F(DataFolderTest, WithoutTheProgramsFolderOnlyTheConfiguredOneIsTried) {
  fs::create_directories(configured());
  EXPECT_EQ(app::find_data_folder({}, "../share/gaffer", configured()), configured());
  // With neither folder given the answer is the relative path data, which depends on the working
  // directory.
  EXPECT_EQ(app::find_data_folder({}, "../share/gaffer", {}), fs::path("data"));
}

}  // namespace
