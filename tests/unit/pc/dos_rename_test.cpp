// Renaming over an existing file, read-only files, and committing a file to the disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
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
  // A file of the drive written on the host, with the given mode.
  void put_host(const char* name, std::string_view text, std::filesystem::perms mode) {
    std::filesystem::remove(root_ / "A" / name);
    std::ofstream(root_ / "A" / name) << text;
    std::filesystem::permissions(root_ / "A" / name, mode);
  }
  std::filesystem::perms mode(const char* name) { return std::filesystem::status(root_ / "A" / name).permissions(); }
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

// Read-only is the host file's lack of any write permission, whoever runs the game:
// root, who could write the file, is refused too.
TEST_F(DosRenameTest, AFileWithNoWritePermissionIsReadButNeverChanged) {
  using std::filesystem::perms;
  pc::Dos dos({root_ / "A"}, {});
  const std::pair<const char*, std::function<pc::DosResult()>> calls[] = {
      {"open to write", [&] { return dos.open("GAME.DAT", 1); }},
      {"open to read and write", [&] { return dos.open("GAME.DAT", 2); }},
      {"create", [&] { return dos.create("GAME.DAT"); }},
      {"remove", [&] { return dos.remove("GAME.DAT"); }},
      {"rename over", [&] { return dos.rename("NEW.$$$", "GAME.DAT"); }}};
  for (const perms read_only : {perms(0444), perms(0400), perms(0555)}) {
    for (const auto& [what, call] : calls) {
      const std::string name = std::string(what) + " at mode " + std::to_string(static_cast<int>(read_only));
      put_host("GAME.DAT", "old", read_only);
      put_host("NEW.$$$", "new", perms(0644));
      EXPECT_EQ(call().error, pc::dos_error::kAccessDenied) << name;
      EXPECT_EQ(contents("GAME.DAT"), "old") << name;
      EXPECT_EQ(mode("GAME.DAT"), read_only) << name;
      EXPECT_EQ(contents("NEW.$$$"), "new") << name;
    }
    const pc::DosResult reader = dos.open("GAME.DAT", 0);
    ASSERT_TRUE(reader.ok()) << static_cast<int>(read_only);
    dos.close(static_cast<uint16_t>(reader.value));
  }
}

// The new file takes the old one's mode, as the old file written in place would keep it.
TEST_F(DosRenameTest, RenameOverAFileKeepsItsModeAndANewTargetKeepsTheSources) {
  using std::filesystem::perms;
  pc::Dos dos({root_ / "A"}, {});
  for (const perms kept : {perms(0600), perms(0640), perms(0664), perms(0420), perms(0402), perms(0751)}) {
    put_host("GAME.DAT", "old", kept);
    put_host("NEW.$$$", "new", perms(0644));
    ASSERT_TRUE(dos.rename("NEW.$$$", "GAME.DAT").ok()) << static_cast<int>(kept);
    EXPECT_EQ(contents("GAME.DAT"), "new") << static_cast<int>(kept);
    EXPECT_EQ(mode("GAME.DAT"), kept) << static_cast<int>(kept);
  }
  std::filesystem::remove(root_ / "A" / "GAME.DAT");
  put_host("NEW.$$$", "new", perms(0604));
  ASSERT_TRUE(dos.rename("NEW.$$$", "GAME.DAT").ok());
  EXPECT_EQ(mode("GAME.DAT"), perms(0604));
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
