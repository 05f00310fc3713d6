// Renaming over an existing file and committing a file to the disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "pc/dos.h"

namespace {

class DosRenameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("gaffer-dos-rename-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "A");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void put(pc::Dos& dos, const char* name, std::string_view text) {
    const auto h = static_cast<uint16_t>(dos.create(name).value);
    dos.write(h, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    dos.close(h);
  }
  std::string contents(const char* name) {
    std::ifstream in(root_ / "A" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path root_;
};

TEST_F(DosRenameTest, RenameReplacesAnExistingTargetAndLeavesNoSource) {
  pc::Dos dos({root_ / "A"}, {});
  put(dos, "GAME.DAT", "old");
  put(dos, "GAME.$$$", "new one");
  ASSERT_TRUE(dos.rename("GAME.$$$", "GAME.DAT").ok());
  EXPECT_EQ(contents("GAME.DAT"), "new one");
  EXPECT_FALSE(std::filesystem::exists(root_ / "A" / "GAME.$$$"));
  // A fresh target is made as well.
  put(dos, "X.TMP", "x");
  ASSERT_TRUE(dos.rename("x.tmp", "Y.DAT").ok());
  EXPECT_EQ(contents("Y.DAT"), "x");
}

TEST_F(DosRenameTest, RenameFailuresCarryDosErrorNumbers) {
  pc::Dos dos({root_ / "A"}, {});
  put(dos, "GAME.DAT", "kept");
  struct Case {
    const char* from;
    const char* to;
    uint16_t error;
  } cases[] = {{"NONE.DAT", "GAME.DAT", pc::dos_error::kFileNotFound},
               {"..\\GAME.DAT", "X.DAT", pc::dos_error::kPathNotFound},
               {"GAME.DAT", "../X", pc::dos_error::kPathNotFound},
               {"GAME.DAT", "B:X.DAT", pc::dos_error::kPathNotFound}};
  for (const auto& c : cases) EXPECT_EQ(dos.rename(c.from, c.to).error, c.error) << c.from << " " << c.to;
  std::filesystem::create_directories(root_ / "A" / "DIR");
  EXPECT_EQ(dos.rename("GAME.DAT", "DIR").error, pc::dos_error::kAccessDenied);
  EXPECT_EQ(contents("GAME.DAT"), "kept");
}

TEST_F(DosRenameTest, CommitPutsBufferedBytesInTheFileAndRefusesBadHandles) {
  pc::Dos dos({root_ / "A"}, {});
  const auto h = static_cast<uint16_t>(dos.create("GAME.DAT").value);
  const std::array<uint8_t, 3> bytes{7, 8, 9};
  dos.write(h, bytes);
  ASSERT_TRUE(dos.commit(h).ok());
  EXPECT_EQ(std::filesystem::file_size(root_ / "A" / "GAME.DAT"), 3u);  // before the close
  dos.close(h);
  EXPECT_EQ(dos.commit(h).error, pc::dos_error::kInvalidHandle);
  EXPECT_EQ(dos.commit(99).error, pc::dos_error::kInvalidHandle);
}

}  // namespace

// A host that keeps copies of the drive folders (the web page's browser storage) is
// told of every change the folders keep, and of nothing that leaves them as they were.
TEST_F(DosRenameTest, TheChangeListenerHearsOfEveryKeptChangeAndOnlyThose) {
  pc::Dos dos({root_ / "A"}, {});
  int heard = 0;
  dos.set_change_listener([&heard] { ++heard; });
  put(dos, "GAME.$$$", "new");  // created, written, closed: one change
  EXPECT_EQ(heard, 1);
  const auto reader = static_cast<uint16_t>(dos.open("GAME.$$$", 0).value);
  std::array<uint8_t, 3> bytes{};
  dos.read(reader, bytes);
  dos.close(reader);  // read only: no change
  EXPECT_EQ(heard, 1);
  const auto writer = static_cast<uint16_t>(dos.open("GAME.$$$", 2).value);
  dos.write(writer, std::span(reinterpret_cast<const uint8_t*>("x"), 1));
  EXPECT_TRUE(dos.commit(writer).ok());
  EXPECT_EQ(heard, 2);
  dos.close(writer);
  EXPECT_EQ(heard, 3);
  EXPECT_TRUE(dos.rename("GAME.$$$", "GAME.DAT").ok());
  EXPECT_EQ(heard, 4);
  EXPECT_FALSE(dos.rename("NONE.$$$", "GAME.DAT").ok());  // failed calls change nothing
  EXPECT_FALSE(dos.remove("NONE.DAT").ok());
  EXPECT_FALSE(dos.close(99).ok());
  EXPECT_EQ(heard, 4);
  EXPECT_TRUE(dos.remove("GAME.DAT").ok());
  EXPECT_EQ(heard, 5);
}
