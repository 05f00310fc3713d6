// What a recording starts from: the data folder's checksums, the saved games on the
// drives, and those put back on empty drives for the replay; and a replay opened on
// the machine it was recorded on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/record/session_file.h"
#include "host/record/session_start.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Creates the parent folder first, because an ofstream does not make missing directories. Binary
// mode keeps the bytes as given on every platform, so the sizes and checksums the tests expect
// hold. The stream is a temporary, so the file is closed by the end of the statement and can be
// read straight away.
void put(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

TEST(SessionStart, TheHeaderNamesTheMachineAndEveryDataFileTheGameCouldOpen) {
  test::TempFolder data("gaffer-start-data");
  put(data.path() / "SOCCER.DAT", "123456789");
  put(data.path() / "FONT.EGA", "");
  put(data.path() / "notes about.txt", "not a DOS name");
  fs::create_directories(data.path() / "SUB.DIR");
  pc::MachineConfig config;
  config.adapter = pc::Adapter::Cga;
  config.floppies = 1;
  config.mouse = false;
  config.ticks_at_start = 77;
  config.data_folder = data.path();
  const host::record::Header h = host::record::describe_session("soccer-cga", config);
  EXPECT_EQ(h.program, "soccer-cga");
  EXPECT_EQ(h.build, pc::Adapter::Cga);
  EXPECT_EQ(h.floppies, 1);
  EXPECT_FALSE(h.mouse);
  EXPECT_EQ(h.ticks_at_start, 77u);
  // Sorted by name, not in the order written above. 0xCBF43926 is the standard CRC-32 check value
  // for the nine bytes "123456789"; an empty file is still listed, with size 0 and CRC 0. The name
  // with a space and the subfolder are absent, even though SUB.DIR would pass as a DOS name.
  EXPECT_EQ(h.data, (std::vector<host::record::DataFile>{{"FONT.EGA", 0, 0}, {"SOCCER.DAT", 9, 0xCBF43926u}}));
}

TEST(SessionStart, TheSavedGamesGoIntoTheRecordingAndBackOntoEmptyDrives) {
  test::TempFolder root("gaffer-start-drives");
  const std::vector<fs::path> drives = {root.path() / "A", root.path() / "B"};
  put(drives[0] / "GAME.DAT", "the career");
  put(drives[0] / "GAME0001.DAT", "");
  put(drives[1] / "GAME.DAT", "drive B's");
  put(drives[1] / "long name.txt", "left out: the game cannot open it");
  std::string warning;
  const auto saves = host::record::saved_files(drives, warning);
  EXPECT_EQ(warning, "");
  // The first number is the drive's position in the list, which keeps the two GAME.DAT files
  // apart. An empty save keeps its entry, with no bytes.
  EXPECT_EQ(saves, (std::vector<host::record::SavedFile>{{0, "GAME.DAT", bytes_of("the career")},
                                                         {0, "GAME0001.DAT", {}},
                                                         {1, "GAME.DAT", bytes_of("drive B's")}}));

  // Back onto drives that do not exist yet.
  test::TempFolder other("gaffer-start-replay");
  const std::vector<fs::path> fresh = {other.path() / "A", other.path() / "B"};
  EXPECT_EQ(host::record::restore_saved_files(saves, fresh), "");
  std::string again;
  EXPECT_EQ(host::record::saved_files(fresh, again), saves);

  // Never over files already there: the replay would not start from what was recorded.
  EXPECT_EQ(host::record::restore_saved_files(saves, drives),
            "a replay needs empty drive folders, and " + drives[0].string() + " is not empty");
  // The restore above filled these folders. Even with nothing to put back, a drive that holds
  // files is refused.
  EXPECT_EQ(host::record::restore_saved_files({}, fresh),
            "a replay needs empty drive folders, and " + fresh[0].string() + " is not empty");
  // A drive folder that cannot be made.
  put(other.path() / "file", "");
  // The parent is a regular file, so no directory can be created beneath it.
  const std::vector<fs::path> blocked = {other.path() / "file" / "A"};
  EXPECT_NE(host::record::restore_saved_files(saves, blocked).find("cannot make the drive folder"), std::string::npos);
}

TEST(SessionStart, ASavedFileTooLargeToRecordIsNamed) {
  test::TempFolder root("gaffer-start-large");
  const std::vector<fs::path> drives = {root.path() / "A", root.path() / "B"};
  put(drives[0] / "GAME.DAT", "small");
  fs::create_directories(drives[1]);
  {
    std::ofstream big(drives[1] / "BIG.DAT", std::ios::binary);
    // Seeking before writing one byte gives a length of 4,194,305, one past 4 MiB, without writing
    // the rest. The enclosing block closes the stream before the drives are read.
    big.seekp(4 * 1024 * 1024);
    big.put('x');
  }
  std::string warning;
  const auto saves = host::record::saved_files(drives, warning);
  // The oversized file costs only itself: the other drive's save is still recorded, and the
  // warning carries the full path.
  EXPECT_EQ(saves, (std::vector<host::record::SavedFile>{{0, "GAME.DAT", bytes_of("small")}}));
  EXPECT_EQ(warning, "not in the recording, so a replay will not find them: " + (drives[1] / "BIG.DAT").string());
}

// The game's DOS upper-cases every name: of names that differ only in case, the one it
// opens is recorded (the upper-case one, else the first), so that the recording can be
// read; the others are named. So are files past the count and size a recording holds.
TEST(SessionStart, OnlyFilesARecordingCanHoldAreRecordedAndTheRestNamed) {
  test::TempFolder root("gaffer-start-twins");
  const std::vector<fs::path> drives = {root.path() / "A", root.path() / "B"};
  for (const char* name : {"game.dat", "GAME.DAT", "Game.Dat", "notes.txt", "Team.dat", "team.DAT"}) put(drives[0] / name, name);
  for (std::size_t i = 0; i < host::record::kMostSavedFiles; ++i) put(drives[1] / (std::to_string(i).insert(0, 1, 'F') + ".DAT"), "");
  std::string warning;
  const auto saves = host::record::saved_files(drives, warning);
  ASSERT_EQ(saves.size(), host::record::kMostSavedFiles);
  EXPECT_EQ(saves[0], (host::record::SavedFile{0, "GAME.DAT", bytes_of("GAME.DAT")}));
  EXPECT_EQ(saves[1], (host::record::SavedFile{0, "Team.dat", bytes_of("Team.dat")}));
  EXPECT_EQ(saves[2].name, "notes.txt");  // a DOS name with no twin, never opened but kept
  EXPECT_EQ(saves[3].drive, 1);
  std::string left_out;
  for (const fs::path& path : {drives[0] / "Game.Dat", drives[0] / "game.dat", drives[0] / "team.DAT"}) {
    left_out += (left_out.empty() ? "" : ", ") + path.string();
  }
  EXPECT_EQ(warning.rfind("not in the recording, so a replay will not find them: " + left_out + ", ", 0), 0u) << warning;
  EXPECT_NE(warning.find("F9.DAT"), std::string::npos) << warning;  // sorted F0, F1, F10, ...: F9 is among the last
}

TEST(SessionStart, AReplayOpensOnTheRecordedMachineOnlyForItsOwnBuildAndData) {
  test::TempFolder root("gaffer-start-open");
  put(root.path() / "data" / "SOCCER.DAT", "123456789");
  pc::MachineConfig here;
  here.adapter = pc::Adapter::Cga;
  here.data_folder = root.path() / "data";
  here.ticks_at_start = 5;
  host::record::Header recorded = host::record::describe_session("soccer-cga", here);
  recorded.floppies = 1;
  recorded.mouse = false;
  recorded.ticks_at_start = 1234567;
  const auto write = [&](const std::string& name, const host::record::Header& header) {
    const std::string text = host::record::encode_header(header, 0);
    put(root.path() / name, text);
    return root.path() / name;
  };

  pc::MachineConfig config = here;
  std::string error;
  const auto replay = host::record::open_replay(write("cga.rec", recorded), "soccer-cga", config, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_EQ(replay->header().ticks_at_start, 1234567u);
  EXPECT_EQ(config.floppies, 1);
  EXPECT_FALSE(config.mouse);
  EXPECT_EQ(config.ticks_at_start, 1234567u);

  // Refused, and the machine is left as it was.
  host::record::Header ega = recorded;
  ega.program = "soccer-ega";
  ega.build = pc::Adapter::Ega;
  host::record::Header other_data = recorded;
  other_data.data[0].crc ^= 1;
  struct Case {
    fs::path file;
    std::string error;
  };
  const Case cases[] = {
      {write("ega.rec", ega), "it was recorded with the EGA build (soccer-ega); this is the CGA build"},
      {write("data.rec", other_data), "it was recorded with another SOCCER.DAT than the one in the data folder"},
  };
  for (const Case& c : cases) {
    config = here;
    EXPECT_FALSE(host::record::open_replay(c.file, "soccer-cga", config, error)) << c.file;
    EXPECT_EQ(error, "cannot replay " + c.file.string() + ": " + c.error);
    EXPECT_EQ(config.ticks_at_start, 5u);
    EXPECT_EQ(config.floppies, here.floppies);
  }
  // No recording at all: the reader's own reason.
  put(root.path() / "text.rec", "GAFFER SESSION");
  EXPECT_FALSE(host::record::open_replay(root.path() / "text.rec", "soccer-cga", config, error));
  EXPECT_EQ(error, "cannot replay " + (root.path() / "text.rec").string() + ": its header is cut short");
  EXPECT_FALSE(host::record::open_replay(root.path() / "none.rec", "soccer-cga", config, error));
  EXPECT_EQ(error, "cannot read the recording " + (root.path() / "none.rec").string() + ": not a file");
}

}  // namespace
