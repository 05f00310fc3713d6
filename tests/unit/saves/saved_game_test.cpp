// GAME.DAT: its layout, saving with the overwrite question, loading with every
// check, refused files, a save that fails part-way, and the other build's files.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "career/new_game.h"
#include "data/cup_lists.h"
#include "data/game_file.h"
#include "saves/disk_prompt.h"
#include "saves/saved_game.h"
#include "shell/startup.h"
#include "support/saved_game_rig.h"

namespace {

using data::World;
namespace at = data::at;

// Clicks the prompt's title, with room for a question after it.
constexpr const char* kGoOn = "line 5\nwait 3\n";
constexpr const char* kGoOnAndYes = "line 5\nwait 3\nline 6\nwait 3\n";

// Copies of both data blocks, compared byte by byte. A single changed flag or cursor makes same_as
// false, so tests that expect such a change must put it back or take the snapshot after it.
struct Snapshot {
  explicit Snapshot(const World& w) : club_block(w.club_block), players(w.players) {}
  bool same_as(const World& w) const { return club_block == w.club_block && players == w.players; }
  std::array<uint8_t, data::kClubBlockSize> club_block;
  std::array<uint8_t, data::kPlayerDatabaseSize> players;
};

// Reads a two-byte word with no bounds check, so the tests assert the file's size before they use
// it.
uint16_t word_at(const std::vector<uint8_t>& file, std::size_t at) { return data::read_word(&file[at]); }

TEST(GameFileLayout, EveryVariableSitsAtItsOffset) {
  // The expected offsets are written as plain numbers, so a constant that moves by even one byte
  // fails here instead of quietly changing the format of files already saved. The club table runs
  // from 76 to 4636, which is 60 records of 76 bytes.
  const std::pair<std::size_t, std::size_t> offsets[] = {
      {at::kNoClub, 0},           {at::kClubTable, 76},       {at::kLowerDivisionNames, 4636},
      {at::kCompetitionFlags, 4864}, {at::kSystemFlags, 4865}, {at::kGamesProcessed, 4866},
      {at::kGameNumber, 4868},    {at::kLeagueRound, 4870},   {at::kManagedClub, 4872},
      {at::kManagedClubRecord, 4873}, {at::kReserveGamePlayed, 4875}, {at::kCupBase, 4876},
      {at::kYear, 4886},          {at::kYearsInCharge, 4888}, {at::kLeagueWins, 4890},
      {at::kCupsWon, 4892},       {at::kCupGameIndex, 4904},  {at::kCharityOpponent, 4916},
      {at::kMoney, 4917},         {at::kLoan, 4919},          {at::kLoanCeiling, 4921},
      {at::kGameAccounts, 4923},  {at::kHomeTable, 4941},     {at::kAwayTable, 5261},
      {at::kFullTable, 5581},     {at::kCupResults, 5901},    {at::kCupResultEnd, 5991},
      {at::kPoolCursorOther, 6001}, {at::kPoolCursorForeign, 6002}, {at::kPoolCursorReserved, 6003},
      {at::kPoolCursorSchool, 6004}};
  for (const auto& [offset, expected] : offsets) EXPECT_EQ(offset, expected);
  // Entries are two bytes, so the distance between starts gives a list's capacity: 5901 to 5911 is
  // five entries, and the last list runs from 5963 to 5991 with fourteen.
  const std::size_t lists[] = {5901, 5911, 5927, 5945, 5963};
  for (int list = 0; list < 5; ++list) EXPECT_EQ(data::cup_list_offset(list), lists[list]) << list;
  EXPECT_EQ(data::kClubBlockSize, 6005u);
  // 6005 bytes of club block, 635 player records of 42 bytes (26670) and 42 closing zeros add up
  // to 32717.
  EXPECT_EQ(data::kGameFileSize, 32717u);
}

TEST(GameFileLayout, TheImageHoldsBothBlocksAndPositionsOnTheEgaBase) {
  test::SavedGameRig s("");
  World& w = s.w();
  // Two F.A. cup games played.
  w.word(data::cup_list_offset(data::kFaCupList)) = 0x0201;
  w.word(data::cup_list_offset(data::kFaCupList) + 2) = 0x0003;
  // In memory a list end is an offset into the club block, just past the last entry used. The base
  // is added only in the file image.
  w.cup_result_end(data::kFaCupList) = static_cast<uint16_t>(data::cup_list_offset(data::kFaCupList) + 4);
  w.money() = 1234;
  const std::vector<uint8_t> file = data::game_file_image(w, data::kEgaBase);
  ASSERT_EQ(file.size(), 32717u);
  // The record's place is 76 + 76 * 3 = 304, and 24298 + 304 = 24602.
  EXPECT_EQ(word_at(file, at::kManagedClubRecord), 24602);  // club 3
  // Two entries take four bytes: 24298 + 5901 + 4 = 30203. The UEFA list below has no entries, so
  // its end is its own start.
  EXPECT_EQ(word_at(file, at::kCupResultEnd + 2 * data::kFaCupList), 30203);
  EXPECT_EQ(word_at(file, at::kCupResultEnd + 2 * data::kUefaCupList), 24298 + 5963);
  EXPECT_EQ(word_at(file, at::kMoney), 1234);
  // The comparison stops at the managed club's record because that word is the first one the image
  // stores with the base added; beyond it the file and the memory differ on purpose.
  EXPECT_TRUE(std::equal(file.begin(), file.begin() + at::kManagedClubRecord, w.club_block.begin()));
  // Records 1-635 follow the club block; record 0 is not saved; 42 zero bytes end it.
  for (int r : {1, 300, 635}) {
    const uint8_t* record = w.record(data::RecordNumber(r)).bytes();
    EXPECT_TRUE(std::equal(record, record + 42, file.begin() + 6005 + 42 * (r - 1))) << r;
  }
  EXPECT_TRUE(std::all_of(file.end() - 42, file.end(), [](uint8_t b) { return b == 0; }));
  // The image is made without touching the game.
  EXPECT_EQ(w.managed_club_record(), data::place_of(data::ClubIndex(3)));
}

TEST(SavedGames, ALoadAfterANewGameBringsBackTheSavedWorldAndASecondSaveIsTheSameFile) {
  // One group of clicks for each prompt in turn: the first save, the load, and the second save,
  // which finds a file and so must also answer YES.
  test::SavedGameRig s(std::string(kGoOn) + kGoOn + kGoOnAndYes + "wait 100000\n");
  saves::save_game(s.g());
  ASSERT_FALSE(s.shows("** DISK ERROR **"));
  const std::vector<uint8_t> first = s.file_bytes();
  ASSERT_EQ(first.size(), 32717u);
  // Taken after the save, because saving sets the touched flag and the loaded world is expected to
  // carry it too.
  const Snapshot saved(s.w());
  EXPECT_TRUE(s.w().system_flags() & data::kGameTouched);

  // A new game with another club changes squads, ratings, pools and money.
  s.w().managed_club() = data::ClubIndex(7);
  s.w().managed_club_record() = data::place_of(data::ClubIndex(7));
  s.w().pool_cursor_foreign() = 4;
  s.w().money() = 1;
  // Guards the test itself: if the new game left the world equal to the snapshot, the comparison
  // after the load would prove nothing.
  career::setup_new_game(s.g());
  ASSERT_FALSE(saved.same_as(s.w()));

  saves::load_game(s.g());
  ASSERT_FALSE(s.shows("** DISK ERROR **"));
  EXPECT_TRUE(saved.same_as(s.w()));
  // The pools offer from their first free records again.
  EXPECT_EQ(s.w().pool_cursor_other(), 0xFF);
  EXPECT_EQ(s.w().pool_cursor_foreign(), 0xFF);
  EXPECT_EQ(s.w().pool_cursor_school(), 0xFF);

  // Byte equality shows that the load restored all that goes into the file, and that a save adds
  // nothing of its own that varies from one save to the next.
  saves::save_game(s.g());
  EXPECT_EQ(s.file_bytes(), first);
}

TEST(SavedGames, TheMousePresentBitStaysThisMachines) {
  test::SavedGameRig s(std::string(kGoOn) + "wait 100000\n");
  std::vector<uint8_t> file = data::game_file_image(s.w(), data::kEgaBase);
  // The file differs from the running game in two flags: mouse-present is cleared and
  // money-ran-out is set. The load must take the second from the file and keep the first from
  // memory, which shows that the flags byte is merged and not simply copied.
  file[at::kSystemFlags] = static_cast<uint8_t>((file[at::kSystemFlags] & ~data::kMousePresent) | data::kMoneyRanOut);
  s.put_file(file);
  ASSERT_TRUE(s.w().system_flags() & data::kMousePresent);
  saves::load_game(s.g());
  EXPECT_TRUE(s.w().system_flags() & data::kMousePresent);
  EXPECT_TRUE(s.w().system_flags() & data::kMoneyRanOut);
}

// One way to damage a sound file image. The description is printed when its case fails, and apply
// edits the bytes in place, including their number.
struct Corruption {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> apply;
};

void put_word(std::vector<uint8_t>& f, std::size_t at, uint16_t v) { data::write_word(&f[at], v); }
// Player references start at byte 13 of a club record and take two bytes each. For club 0, slot 0
// that is 76 + 13 = 89.
std::size_t slot_at(int club, int slot) { return data::place_of(data::ClubIndex(club)).value + 13 + 2 * static_cast<std::size_t>(slot); }

TEST(SavedGames, AFileThatFailsACheckIsRefusedWithErrorThirteenAndTheGameStaysAsItWas) {
  // Several values sit just outside a limit. References are multiples of 42 up to 42 * 635, so 43
  // and 42 * 636 fail. The managed club must be 0 to 19, so 20 fails, and its record must agree
  // with it: club 4's place fails because the rig manages club 3. The first cup list spans 5901 to
  // 5911 in two-byte steps, so 5902 falls between entries and 5913 past the end, while 5909 lies
  // before the second list's start.
  const Corruption cases[] = {
      {"empty", [](auto& f) { f.clear(); }},
      {"one byte short", [](auto& f) { f.pop_back(); }},
      {"half a file", [](auto& f) { f.resize(f.size() / 2); }},
      {"odd player reference", [](auto& f) { put_word(f, slot_at(0, 0), 43); }},
      {"reference past record 635", [](auto& f) { put_word(f, slot_at(5, 29), 42 * 636); }},
      {"reference in no_club", [](auto& f) { put_word(f, 13, 1); }},
      {"reference in a European club", [](auto& f) { put_word(f, slot_at(59, 0), 7); }},
      {"managed club out of the first division", [](auto& f) { f[at::kManagedClub] = 20; }},
      {"managed record of another club", [](auto& f) { put_word(f, at::kManagedClubRecord, 24298 + 76 + 76 * 4); }},
      {"cup end before its list", [](auto& f) { put_word(f, at::kCupResultEnd + 2, 24298 + 5909); }},
      {"cup end past its list", [](auto& f) { put_word(f, at::kCupResultEnd, 24298 + 5913); }},
      {"cup end between entries", [](auto& f) { put_word(f, at::kCupResultEnd, 24298 + 5902); }},
      {"cup end far away", [](auto& f) { put_word(f, at::kCupResultEnd + 8, 3); }},
      {"other-divisions cursor past its pool", [](auto& f) { f[at::kPoolCursorOther] = 40; }},
      {"foreign cursor past its pool", [](auto& f) { f[at::kPoolCursorForeign] = 200; }},
      {"school-boys cursor past its pool", [](auto& f) { f[at::kPoolCursorSchool] = 60; }},
      {"club name with a script opcode", [](auto& f) { f[data::place_of(data::ClubIndex(2)).value + 3] = 0x02; }},
      {"club name ended by an opcode", [](auto& f) { f[data::place_of(data::ClubIndex(2)).value + 12] = 0x0C; }},
      {"no_club's name with an opcode", [](auto& f) { f[0] = 0x05; }},
      {"lower-division name with an opcode", [](auto& f) { f[at::kLowerDivisionNames + 12 * 18 + 11] = 0x01; }},
  };
  for (const Corruption& c : cases) {
    // A fresh rig for each case, so that the flag set or the error shown by one refused load
    // cannot pass for the result of the next.
    test::SavedGameRig s(std::string(kGoOn) + "wait 100000\n");
    std::vector<uint8_t> file = data::game_file_image(s.w(), data::kEgaBase);
    c.apply(file);
    s.put_file(file);
    // Without this the file and the game would hold the same money, and a load that wrongly went
    // through could go unnoticed.
    s.w().money() = 4321;  // not what the file holds
    const Snapshot before(s.w());
    saves::load_game(s.g());
    // A load touches the game whether or not the file is sound; nothing else changes.
    EXPECT_TRUE(s.w().system_flags() & data::kGameTouched) << c.what;
    // Puts back the flags byte, whose expected change was checked just above, so that the full
    // comparison can cover everything else.
    s.w().system_flags() = before.club_block[at::kSystemFlags];
    EXPECT_TRUE(before.same_as(s.w())) << c.what;
    EXPECT_TRUE(s.shows("** DISK ERROR **")) << c.what;
    // 13 is the DOS code for invalid data. The same number is expected for a short file and for a
    // bad value inside a full-sized one.
    EXPECT_TRUE(s.shows("MS-DOS ERROR NUMBER:13")) << c.what;
  }
}

// Player names are drawn one character at a time, so any byte the player data may
// bring in is a name; a club name's zero or unknown characters only print as blanks.
TEST(SavedGames, NamesOfAnyBytesAndALongerFileLoadBackAsTheyWereSaved) {
  test::SavedGameRig s(std::string(kGoOn) + kGoOn + kGoOn + "wait 100000\n");
  World& w = s.w();
  for (int r = 1; r <= data::kLastPlayerRecord; ++r) {
    // The cast wraps at 256, so the names take in control values and high bytes: record 20 starts
    // at 260 - 256 = 4. The loop runs to kNameLength inclusive, so the byte after the name is
    // filled as well.
    for (std::size_t i = 0; i <= data::kNameLength; ++i) w.record(data::RecordNumber(r)).bytes()[i] = static_cast<uint8_t>(static_cast<std::size_t>(r) * 13 + i);
  }
  // These are the same two name positions that the refused files damage with opcodes; here 0x00
  // and 0xFF must pass. The check is on particular byte values, not on whether the name can be
  // printed.
  w.club(data::ClubIndex(4)).bytes()[3] = 0x00;
  w.club(data::ClubIndex(4)).bytes()[12] = 0xFF;
  w.lower_division_name(0)[0] = 0x80;
  saves::save_game(s.g());
  ASSERT_FALSE(s.shows("** DISK ERROR **"));
  const Snapshot saved(w);
  std::vector<uint8_t> file = s.file_bytes();
  // Disturbs the world between save and load, so that the match with the snapshot has to come from
  // the file. The longer file gets the same treatment further down.
  career::setup_new_game(s.g());
  saves::load_game(s.g());
  ASSERT_FALSE(s.shows("** DISK ERROR **"));
  EXPECT_TRUE(saved.same_as(w));

  // Bytes after the two blocks are not read.
  file.resize(file.size() + 5000, 0x05);
  // The added bytes are 0x05, a value that is refused inside a club name, so reading them as data
  // would be likely to show.
  s.put_file(file);
  career::setup_new_game(s.g());
  w.money() = 1;
  saves::load_game(s.g());
  ASSERT_FALSE(s.shows("** DISK ERROR **"));
  EXPECT_TRUE(saved.same_as(w));
}

TEST(SavedGames, TheSchoolBoysCursorMayPointAtItsLastRecordAndCupListsMayBeFull) {
  test::SavedGameRig s("");
  std::vector<uint8_t> file = data::game_file_image(s.w(), data::kEgaBase);
  // The highest cursor allowed: 59 is accepted here, while 60 is refused in the table of damaged
  // files.
  file[at::kPoolCursorSchool] = 59;
  file[at::kPoolCursorReserved] = 0x77;  // means nothing, so nothing is checked
  // 5963 + 14 * 2 = 5991 is the end of a full UEFA list. An end is one past the last entry, so it
  // may equal the list's limit.
  put_word(file, at::kCupResultEnd + 2 * data::kUefaCupList, 24298 + 5991);
  const auto loaded = data::read_game_file(file, data::kEgaBase);
  ASSERT_TRUE(loaded);
  // The reader takes the base off again, so the result holds block offsets just as the running
  // game does.
  EXPECT_EQ(data::read_word(&loaded->club_block[at::kCupResultEnd + 2 * data::kUefaCupList]), 5991);
  EXPECT_EQ(data::read_word(&loaded->club_block[at::kManagedClubRecord]), data::place_of(data::ClubIndex(3)).value);
}

TEST(SavedGames, AFileOfTheCgaBuildHasItsPositionsRebuiltFromTheClubAndTheLists) {
  test::SavedGameRig s("");
  World& w = s.w();
  const std::size_t fa = data::cup_list_offset(data::kFaCupList);
  w.word(fa) = 0x0102;
  w.word(fa + 2) = 0x0300;
  const std::size_t euro = data::cup_list_offset(data::kEuropeanCupList);
  for (int k = 0; k < 9; ++k) w.word(euro + 2 * static_cast<std::size_t>(k)) = 0x0101;  // full
  std::vector<uint8_t> file = data::game_file_image(w, data::kEgaBase);
  // 32490 is the base of the CGA build. The reader is still given the EGA base, so it has to
  // recognise the foreign file from this word.
  put_word(file, at::kManagedClubRecord, static_cast<uint16_t>(32490 + data::place_of(data::ClubIndex(3)).value));
  // Makes all five list ends useless. The right ends can then come only from the entries in the
  // lists themselves.
  for (int list = 0; list < 5; ++list) put_word(file, at::kCupResultEnd + 2 * static_cast<std::size_t>(list), 1);
  const auto loaded = data::read_game_file(file, data::kEgaBase);
  ASSERT_TRUE(loaded);
  auto end_of = [&](int list) { return data::read_word(&loaded->club_block[at::kCupResultEnd + 2 * static_cast<std::size_t>(list)]); };
  // Two filled entries give the start plus 4. The League Cup list has none and ends at its start,
  // and the nine entries of the European Cup list give the start plus 18.
  EXPECT_EQ(end_of(data::kFaCupList), fa + 4);
  EXPECT_EQ(end_of(data::kLeagueCupList), data::cup_list_offset(data::kLeagueCupList));
  EXPECT_EQ(end_of(data::kEuropeanCupList), euro + 18);
  EXPECT_EQ(data::read_word(&loaded->club_block[at::kManagedClubRecord]), data::place_of(data::ClubIndex(3)).value);
  // A CGA position for another club than managed_club is refused.
  put_word(file, at::kManagedClubRecord, static_cast<uint16_t>(32490 + data::place_of(data::ClubIndex(4)).value));
  // The position must agree with the managed club number in the file, which is still 3, so a
  // foreign base does not get a file past that check.
  EXPECT_FALSE(data::read_game_file(file, data::kEgaBase));
}

// ---- the two builds

std::string build_name(pc::Adapter adapter) { return std::string(pc::describe(adapter).name); }

// Each build reads its own numbers as its own and the other's as another build's, so no
// two may share a base.
TEST(SavedGamesOfBothBuilds, EveryAdapterHasABaseOfItsOwn) {
  std::set<uint16_t> bases;
  for (const pc::AdapterDescription& d : pc::kAdapters) {
    // The insert reports false when the base is already in the set, so the failure names the
    // second adapter that uses it.
    EXPECT_TRUE(bases.insert(saves::saved_game_base(d.adapter)).second) << d.name << " shares its base";
  }
}

TEST(SavedGamesOfBothBuilds, EachWritesItsPositionsOnItsOwnBase) {
  struct Case {
    pc::Adapter adapter;
    int club;
    uint16_t managed_record;  // base + 76 + 76 * club
    uint16_t fa_cup_end;      // base + 5901 + 2 per game played
  };
  // Club 19 is the last one a manager can have. Its place is 76 + 76 * 19 = 1520, giving 25818 on
  // the EGA base and 34010 on the CGA base. One game played puts the F.A. cup end at 5903, hence
  // 30201 and 38393.
  for (const Case& c : {Case{pc::Adapter::Ega, 3, 24602, 30201}, Case{pc::Adapter::Ega, 19, 25818, 30201},
                        Case{pc::Adapter::Cga, 3, 32794, 38393}, Case{pc::Adapter::Cga, 19, 34010, 38393}}) {
    const std::string what = build_name(c.adapter) + " club " + std::to_string(c.club);
    test::SavedGameRig s(std::string(kGoOn) + "wait 100000\n", 2, c.adapter);
    s.w().managed_club() = data::ClubIndex(static_cast<uint8_t>(c.club));
    // The club number and its record's place describe the same club and must be set together, as a
    // file in which they disagree is refused on loading.
    s.w().managed_club_record() = data::place_of(data::ClubIndex(static_cast<uint8_t>(c.club)));
    const std::size_t fa = data::cup_list_offset(data::kFaCupList);
    s.w().word(fa) = 0x0201;
    s.w().cup_result_end(data::kFaCupList) = static_cast<uint16_t>(fa + 2);
    saves::save_game(s.g());
    ASSERT_FALSE(s.shows("** DISK ERROR **")) << what;
    const std::vector<uint8_t> file = s.file_bytes();
    ASSERT_EQ(file.size(), 32717u) << what;
    EXPECT_EQ(word_at(file, at::kManagedClubRecord), c.managed_record) << what;
    EXPECT_EQ(word_at(file, at::kCupResultEnd + 2 * data::kFaCupList), c.fa_cup_end) << what;
    // The game itself keeps places, whatever the build.
    EXPECT_EQ(s.w().managed_club_record(), data::place_of(data::ClubIndex(static_cast<uint8_t>(c.club)))) << what;
  }
}

TEST(SavedGamesOfBothBuilds, AGameSavedByOneLoadsInTheOtherWithItsSquadsMoneyCupsAndClub) {
  struct Case {
    pc::Adapter saver, loader;
  };
  // Covers both directions between the builds and the CGA build with itself; the other save and
  // load tests here run on the EGA build.
  for (const Case& c : {Case{pc::Adapter::Cga, pc::Adapter::Ega}, Case{pc::Adapter::Ega, pc::Adapter::Cga},
                        Case{pc::Adapter::Cga, pc::Adapter::Cga}}) {
    const std::string what = "saved by " + build_name(c.saver) + ", loaded by " + build_name(c.loader);
    test::SavedGameRig from(std::string(kGoOn) + "wait 100000\n", 2, c.saver);
    World& w = from.w();
    // Another club than the loader's own new game, a player moved between squads, money, and cup games played.
    w.managed_club() = data::ClubIndex(12);
    w.managed_club_record() = data::place_of(data::ClubIndex(12));
    career::setup_new_game(from.g());
    const data::ClubRecord managed = w.club(data::ClubIndex(12)), other = w.club(data::ClubIndex(5));
    // Swaps two players between the squads instead of copying one, so no player belongs to two
    // clubs. The order matters: the reference is held in moved before its slot is overwritten.
    const data::PlayerRef moved = other.player(0);
    other.set_player(0, managed.player(1));
    managed.set_player(1, moved);
    w.money() = 4321;
    w.loan() = 250;
    const std::size_t fa = data::cup_list_offset(data::kFaCupList);
    w.word(fa) = 0x0201;
    w.word(fa + 2) = 0x0003;
    w.cup_result_end(data::kFaCupList) = static_cast<uint16_t>(fa + 4);
    const std::size_t uefa = data::cup_list_offset(data::kUefaCupList);
    // Fourteen entries fill the list, so its end coincides with the limit of the last list. This
    // tests the rebuilt end at its upper bound.
    for (std::size_t k = 0; k < 14; ++k) w.word(uefa + 2 * k) = 0x0100;  // all its games played
    w.cup_result_end(data::kUefaCupList) = static_cast<uint16_t>(uefa + 28);
    saves::save_game(from.g());
    ASSERT_FALSE(from.shows("** DISK ERROR **")) << what;
    const Snapshot saved(w);

    test::SavedGameRig to(std::string(kGoOn) + "wait 100000\n", 2, c.loader);
    // The loader must start out different from the saver, or the comparison after the load would
    // pass without any loading.
    ASSERT_FALSE(saved.same_as(to.w())) << what;  // club 3's new game
    to.put_file(from.file_bytes());
    saves::load_game(to.g());
    ASSERT_FALSE(to.shows("** DISK ERROR **")) << what;
    EXPECT_TRUE(saved.same_as(to.w())) << what;
    EXPECT_EQ(to.w().managed_club(), data::ClubIndex(12)) << what;
    EXPECT_EQ(to.w().managed_club_record(), data::place_of(data::ClubIndex(12))) << what;
    EXPECT_EQ(to.w().club(data::ClubIndex(12)).player(1), moved) << what;
    EXPECT_EQ(to.w().money(), 4321) << what;
    EXPECT_EQ(to.w().cup_result_end(data::kFaCupList), fa + 4) << what;
    EXPECT_EQ(to.w().cup_result_end(data::kUefaCupList), uefa + 28) << what;
    // No League Cup games were entered, so the rebuilt end must be the list's start, not zero or
    // the end of a neighbouring list.
    EXPECT_EQ(to.w().cup_result_end(data::kLeagueCupList), data::cup_list_offset(data::kLeagueCupList)) << what;
  }
}

TEST(SavedGames, ASaveThatFailsPartWayLeavesThePreviousGameFileAsItWas) {
  // The number of bytes that can be written before the failure: at the very first byte, inside the
  // club block, exactly at its end, and well into the player records. All are below 32717, so no
  // save can finish.
  for (std::size_t budget : {std::size_t{0}, std::size_t{100}, std::size_t{6005}, std::size_t{32000}}) {
    test::SavedGameRig s(std::string(kGoOn) + kGoOnAndYes + "wait 100000\n");
    saves::save_game(s.g());
    const std::vector<uint8_t> first = s.file_bytes();
    ASSERT_EQ(first.size(), 32717u);
    // Makes the second save differ from the first, so a file that was wholly or partly replaced
    // cannot look like the old one.
    s.w().money() = static_cast<uint16_t>(s.w().money() + 1);
    s.g().pc.dos().fail_writes_after(budget);
    saves::save_game(s.g());
    s.g().pc.dos().fail_writes_after(std::nullopt);
    EXPECT_TRUE(s.shows("** DISK ERROR **")) << budget;
    // 29 is the DOS code for a write fault.
    EXPECT_TRUE(s.shows("MS-DOS ERROR NUMBER:29")) << budget;
    EXPECT_EQ(s.file_bytes(), first) << budget;
  }
}

TEST(SavedGames, AFailedFirstSaveLeavesNoGameFileAndAFailedCreateShowsItsError) {
  test::SavedGameRig s(std::string(kGoOn) + kGoOn + "wait 100000\n");
  s.g().pc.dos().fail_writes_after(10);
  saves::save_game(s.g());
  s.g().pc.dos().fail_writes_after(std::nullopt);
  // The write stops after 10 bytes, and the name GAME.DAT must not appear: a file takes that name
  // only when it is complete.
  EXPECT_FALSE(std::filesystem::exists(s.game_file()));
  // Nor a temporary file: the failed save removed its own.
  for (const auto& entry : std::filesystem::directory_iterator(s.game_file().parent_path())) {
    EXPECT_NE(entry.path().extension(), ".$$$") << entry.path();
  }
  // The drive's folder is a file: the create fails with access denied.
  const auto drive = s.game_file().parent_path();
  std::filesystem::remove_all(drive);
  // With a plain file where the drive's folder should be, no file can be created below it. This
  // second save meets no existing GAME.DAT, so its part of the script needs no YES.
  std::ofstream(drive) << "not a folder";
  saves::save_game(s.g());
  EXPECT_TRUE(s.shows("MS-DOS ERROR NUMBER:5"));
  EXPECT_FALSE(std::filesystem::exists(s.game_file()));
}

TEST(SavedGames, ASaveWritesANewFileOfItsOwnAndLeavesAnotherCopysAlone) {
  test::SavedGameRig s(std::string(kGoOn) + "wait 100000\n");
  // Another copy of the game is in the middle of writing its save on the same drive.
  const auto drive = s.game_file().parent_path();
  std::filesystem::create_directories(drive);
  std::ofstream(drive / "GAME0000.$$$") << "half a save";
  // Confirms the condition the save will meet: creating a file under this name fails because it is
  // taken, and the existing file is not emptied.
  EXPECT_EQ(s.g().pc.dos().create_new("GAME0000.$$$").error, pc::dos_error::kFileExists);
  saves::save_game(s.g());
  ASSERT_FALSE(s.shows("** DISK ERROR **"));
  EXPECT_EQ(s.file_bytes(), data::game_file_image(s.w(), data::kEgaBase));
  std::ifstream other(drive / "GAME0000.$$$");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "half a save");
  int temporary = 0;
  // Adds 1 for each entry with the temporary extension. The one that remains belongs to the other
  // copy.
  for (const auto& entry : std::filesystem::directory_iterator(drive)) temporary += entry.path().extension() == ".$$$";
  EXPECT_EQ(temporary, 1);  // ours was renamed to GAME.DAT
}

TEST(SavedGames, ASaveThatCannotTakeGameDatsPlaceShowsTheErrorAndLeavesNoTemporaryFile) {
  test::SavedGameRig s(std::string(kGoOnAndYes) + "wait 100000\n");
  // A folder counts as an existing GAME.DAT, which is why the script also answers the overwrite
  // question. The data can be written to the temporary file, but that file cannot replace a
  // folder.
  std::filesystem::create_directories(s.game_file());  // GAME.DAT is a folder
  saves::save_game(s.g());
  EXPECT_TRUE(s.shows("MS-DOS ERROR NUMBER:5"));
  for (const auto& entry : std::filesystem::directory_iterator(s.game_file().parent_path())) {
    EXPECT_NE(entry.path().extension(), ".$$$") << entry.path();
  }
}

// Over a read-only GAME.DAT the save is refused as DOS refuses to write over it in
// place (error 5), and the old file stays with its mode; over a writable one the new
// file takes its place and its mode.
TEST(SavedGames, AReadOnlyGameFileIsRefusedWithErrorFiveAndAWritableOneKeepsItsMode) {
  using std::filesystem::perms;
  // The modes are octal. Two lack the owner's write bit and are refused; the other three have it
  // and differ in the rights of group and others, so a mode that is reset to some default would
  // show.
  const struct Case {
    perms mode;
    bool refused;
  } cases[] = {{perms(0444), true}, {perms(0400), true}, {perms(0600), false}, {perms(0640), false}, {perms(0664), false}};
  for (const Case& c : cases) {
    // The failure text gives the mode in decimal: 0444 appears as 292.
    const std::string what = "mode " + std::to_string(static_cast<int>(c.mode));
    test::SavedGameRig s(std::string(kGoOnAndYes) + "wait 100000\n");
    // The old file is not a valid game, only 100 equal bytes. Saving over it must depend on its
    // mode and not on its contents.
    const std::vector<uint8_t> old(100, 0x55);
    s.put_file(old);
    std::filesystem::permissions(s.game_file(), c.mode);
    saves::save_game(s.g());
    EXPECT_EQ(s.shows("MS-DOS ERROR NUMBER:5"), c.refused) << what;
    EXPECT_EQ(s.shows("** DISK ERROR **"), c.refused) << what;
    EXPECT_EQ(s.file_bytes(), c.refused ? old : data::game_file_image(s.w(), data::kEgaBase)) << what;
    // The replacement is a newly created file, so it has the old mode only if the save carries it
    // over before or after the rename.
    EXPECT_EQ(std::filesystem::status(s.game_file()).permissions(), c.mode) << what;
    for (const auto& entry : std::filesystem::directory_iterator(s.game_file().parent_path())) {
      EXPECT_NE(entry.path().extension(), ".$$$") << what << " " << entry.path();
    }
  }
}

TEST(SavedGames, NoAnswerAndExitChangeNothing) {
  // Save, then a second save answered NO, then a prompt left by EXIT.
  test::SavedGameRig s(std::string(kGoOn) + "line 5\nwait 3\nline 8\nwait 3\nline 9\nwait 100000\n");
  saves::save_game(s.g());
  const std::vector<uint8_t> first = s.file_bytes();
  // Moves the game away from the saved file. An overwrite would then change the file, and a load
  // would change the money back.
  s.w().money() = static_cast<uint16_t>(s.w().money() + 5);
  const Snapshot before(s.w());
  saves::save_game(s.g());
  EXPECT_EQ(s.file_bytes(), first);
  // The question must also be gone from the screen after NO, as the prompt must be after EXIT
  // below.
  EXPECT_FALSE(s.shows("GAME FILE ALREADY EXISTS. OVERWRITE?"));
  saves::load_game(s.g());
  EXPECT_TRUE(before.same_as(s.w()));
  EXPECT_FALSE(s.shows("LOAD GAME"));
}

TEST(Drives, ChangingDriveSwapsTheLettersAndTheStartUpDriveIsCurrentAtExit) {
  test::SavedGameRig s("");
  game::Game& g = s.g();
  saves::change_drive(g);
  // Drives are numbered from 0 for A:, so the first change selects B:. The insert text names the
  // new drive and the change text the one a further change would go to.
  EXPECT_EQ(g.startup.save_drive, 1);
  EXPECT_EQ(g.pc.dos().current_drive(), 1);
  EXPECT_EQ(g.startup.insert_disk_text, "INSERT DISK INTO DRIVE B:");
  EXPECT_EQ(g.startup.change_drive_text, "CHANGE DRIVE TO A:");
  saves::change_drive(g);
  EXPECT_EQ(g.pc.dos().current_drive(), 0);
  EXPECT_EQ(g.startup.insert_disk_text, "INSERT DISK INTO DRIVE A:");
  EXPECT_EQ(g.startup.change_drive_text, "CHANGE DRIVE TO B:");
  // A third change leaves B: current, so the check at the end does not rest on the two changes
  // that cancelled each other out.
  saves::change_drive(g);
  // Shutting down leaves by exception and does not return. The drive has to be set back before the
  // throw for the last check to hold.
  EXPECT_THROW(shell::shut_down(g), pc::Terminated);
  EXPECT_EQ(g.pc.dos().current_drive(), g.startup.startup_drive);
}

}  // namespace
