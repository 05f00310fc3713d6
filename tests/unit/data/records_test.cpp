// The byte layouts of the records and the club block, squad lists, worth and wages.

#include <gtest/gtest.h>

#include <functional>

#include "data/initial_data.h"
#include "data/squad.h"
#include "data/world.h"

namespace {

using data::PlayerRecord;
using data::World;

TEST(ByteLayout, SizesOfTheRecordsAndBlocks) {
  EXPECT_EQ(data::ClubRecord::kSize, 76u);
  EXPECT_EQ(PlayerRecord::kSize, 42u);
  EXPECT_EQ(data::kClubBlockSize, 6005u);
  // The players take 636 steps of 42 bytes, not 635, because record numbers start at 1 and the
  // first 42 bytes belong to no player: 6005 + 636 x 42 = 32717.
  EXPECT_EQ(data::kClubBlockSize + 635 * PlayerRecord::kSize + PlayerRecord::kSize, 32717u);  // GAME.DAT
  // Each table must end exactly where the next begins. With the club table at 76, 60 clubs reach
  // 4636 and 19 names of 12 bytes reach 4864, the competition flags. A change to any entry size or
  // count breaks one of these sums.
  EXPECT_EQ(data::at::kClubTable + 60 * 76, data::at::kLowerDivisionNames);
  EXPECT_EQ(data::at::kLowerDivisionNames + 19 * 12, data::at::kCompetitionFlags);
  EXPECT_EQ(data::at::kHomeTable + 3 * 320, data::at::kCupResults);
  EXPECT_EQ(data::at::kCupResults + 45 * 2, data::at::kCupResultEnd);
}

// Each way of naming a club or a player turns into the others and back, and reaches
// the record it names; a place between records, or past the table, names no club.
TEST(Names, IndexesNumbersPlacesReferencesAndRecordsConvert) {
  // A club's place is its byte offset in the club block, which is 76 times its number: number 20
  // gives 1520. Indexes 19 and 20 lie on either side of the end of the first division, and 59 is
  // the last club.
  const struct {
    int index, number, place;
  } clubs[] = {{0, 1, 76}, {1, 2, 152}, {19, 20, 1520}, {20, 21, 1596}, {59, 60, 4560}};
  World w;
  for (const auto& c : clubs) {
    const data::ClubIndex index(c.index);
    EXPECT_EQ(data::number_of(index).value, c.number) << c.index;
    EXPECT_EQ(data::index_of(data::ClubNumber(c.number)), index) << c.index;
    EXPECT_EQ(data::place_of(index).value, c.place) << c.index;
    EXPECT_EQ(data::index_at(data::ClubPlace(c.place)), index) << c.index;
    EXPECT_EQ(w.club(index).bytes() - w.club_block.data(), c.place) << c.index;
    EXPECT_EQ(w.club_at(data::ClubPlace(c.place))->bytes(), w.club(index).bytes()) << c.index;
  }
  // Place 0 is the start of the block, 75 and 77 are one byte off the first club, and 4636 = 76 +
  // 60 x 76 is just past the last one.
  for (const int place : {0, 75, 77, 4636}) EXPECT_FALSE(data::index_at(data::ClubPlace(place))) << place;
  // The no-club place still leads to a record, so callers can read a name and formation from it. A
  // place that starts no record gives an empty result, which must be tested before use.
  EXPECT_EQ(w.club_at(data::kNoClubPlace)->bytes(), w.no_club().bytes());
  EXPECT_FALSE(w.club_at(data::ClubPlace(77)));

  // A reference is the byte offset of the record in the player table, 42 times the record number:
  // 446 x 42 = 18732.
  const struct {
    int ref, record;
  } players[] = {{42, 1}, {84, 2}, {18732, 446}, {26670, 635}};
  for (const auto& p : players) {
    const data::PlayerRef ref(p.ref);
    EXPECT_EQ(data::ref_of(data::RecordNumber(p.record)), ref) << p.record;
    EXPECT_EQ(data::record_of(ref).value, p.record) << p.record;
    EXPECT_TRUE(data::is_player(ref)) << p.record;
    EXPECT_EQ(w.player(ref).bytes() - w.players.data(), p.ref) << p.record;
    EXPECT_EQ(w.record(data::RecordNumber(p.record)).bytes(), w.player(ref).bytes()) << p.record;
  }
  // 0 comes before record 1, 41 and 43 are not multiples of 42, and 26712 = 636 x 42 is one record
  // past the end.
  for (const int ref : {0, 41, 43, 26712}) EXPECT_FALSE(data::is_player(data::PlayerRef(ref))) << ref;

  // The counters serve as the expected values too, so a skipped or repeated entry fails at once.
  // Clubs count from 0 and records from 1, hence the increment after use for one and before use
  // for the other.
  int first_division = 0, all = 0, records = 0;
  for (const data::ClubIndex c : data::first_division()) EXPECT_EQ(c.value, first_division++);
  for (const data::ClubIndex c : data::all_clubs()) EXPECT_EQ(c.value, all++);
  for (const data::RecordNumber r : data::all_records()) EXPECT_EQ(r.value, ++records);
  EXPECT_EQ(first_division, 20);
  EXPECT_EQ(all, 60);
  EXPECT_EQ(records, 635);
}

TEST(ByteLayout, EveryPlayerFieldSitsAtItsOffset) {
  World w;
  const PlayerRecord p = w.record(data::RecordNumber(1));
  const uint8_t* base = p.bytes();
  struct Byte {
    // The lambdas below spell out their reference return type; without it they would return a copy
    // of the byte, and its address would say nothing about the record.
    std::function<uint8_t&()> field;
    std::size_t offset;
  } bytes[] = {
      {[&]() -> uint8_t& { return p.position(); }, 13}, {[&]() -> uint8_t& { return p.status(); }, 14},
      {[&]() -> uint8_t& { return p.age(); }, 15},      {[&]() -> uint8_t& { return p.height(); }, 16},
      {[&]() -> uint8_t& { return p.side(); }, 17},     {[&]() -> uint8_t& { return p.contract_rate(); }, 20},
      {[&]() -> uint8_t& { return p.speed(); }, 21},    {[&]() -> uint8_t& { return p.fitness(); }, 22},
      {[&]() -> uint8_t& { return p.tackling(); }, 23}, {[&]() -> uint8_t& { return p.heading(); }, 24},
      {[&]() -> uint8_t& { return p.shooting(); }, 25}, {[&]() -> uint8_t& { return p.control(); }, 26},
      {[&]() -> uint8_t& { return p.morale(); }, 35},   {[&]() -> uint8_t& { return p.bookings(); }, 40},
      {[&]() -> uint8_t& { return p.flags(); }, 41},
  };
  for (const auto& b : bytes) EXPECT_EQ(&b.field(), base + b.offset) << b.offset;
  struct WordField {
    // Several of these words start at odd offsets, so they are checked by writing a value and
    // reading its two bytes back, low byte first, instead of by address.
    std::function<data::Word()> field;
    std::size_t offset;
  } words[] = {{[&] { return p.contract_games(); }, 18}, {[&] { return p.season_goals(); }, 27},
               {[&] { return p.season_games(); }, 29},   {[&] { return p.career_goals(); }, 31},
               {[&] { return p.career_games(); }, 33}};
  for (const auto& f : words) {
    f.field() = 0xBEEF;
    EXPECT_EQ(base[f.offset], 0xEF) << f.offset;
    EXPECT_EQ(base[f.offset + 1], 0xBE) << f.offset;
  }
  EXPECT_EQ(w.record(data::RecordNumber(1)).bytes() - w.players.data(), 42);
  // Being contracted is the top bit of the flags byte. The exact comparison with 0x80 relies on
  // the other flags still being clear in a new world.
  p.set_contracted(true);
  EXPECT_EQ(base[41], 0x80);
}

TEST(ByteLayout, ClubFieldsAndGameVariablesSitAtTheirOffsets) {
  World w;
  data::set_initial_world(w);
  const data::ClubRecord club = w.club(data::ClubIndex(3));
  EXPECT_EQ(club.bytes() - w.club_block.data(), 76 + 3 * 76);
  // Slot 29 is the last: 13 name bytes + 2 x 29 = 71. The squad list therefore ends at 73, where
  // the formation byte sits, and the league position fills 74 and 75.
  club.set_player(29, data::PlayerRef(0x1234));
  EXPECT_EQ(club.bytes()[13 + 58], 0x34);
  club.league_position() = 0x0102;
  EXPECT_EQ(club.bytes()[74], 0x02);
  EXPECT_EQ(&club.formation(), club.bytes() + 73);

  // Indexed fields are checked at a high index, which tests the step between elements as well as
  // the start. At two bytes each, cups_won(5) at 4902 puts cups_won(0) at 4892, right behind the
  // league wins at 4890.
  struct Var {
    std::function<data::Word()> field;
    std::size_t offset;
  } vars[] = {
      {[&] { return w.games_processed(); }, 4866}, {[&] { return w.game_number(); }, 4868},
      {[&] { return w.league_round(); }, 4870},
      {[&] { return w.cup_base(4); }, 4884},       {[&] { return w.year(); }, 4886},
      {[&] { return w.years_in_charge(); }, 4888}, {[&] { return w.league_wins(); }, 4890},
      {[&] { return w.cups_won(5); }, 4902},       {[&] { return w.cup_game_index(5); }, 4914},
      {[&] { return w.money(); }, 4917},           {[&] { return w.loan(); }, 4919},
      {[&] { return w.loan_ceiling(); }, 4921},    {[&] { return w.game_accounts(8); }, 4939},
      {[&] { return w.cup_result_end(4); }, 5999},
  };
  for (const auto& v : vars) {
    v.field() = 0xA55A;
    EXPECT_EQ(w.club_block[v.offset], 0x5A) << v.offset;
    EXPECT_EQ(w.club_block[v.offset + 1], 0xA5) << v.offset;
  }
  EXPECT_EQ(&w.competition_flags(), &w.club_block[4864]);
  EXPECT_EQ(&w.system_flags(), &w.club_block[4865]);
  EXPECT_EQ(&w.reserve_game_played(), &w.club_block[4875]);
  EXPECT_EQ(&w.pool_cursor_other(), &w.club_block[6001]);
  EXPECT_EQ(&w.pool_cursor_foreign(), &w.club_block[6002]);
  EXPECT_EQ(&w.pool_cursor_school(), &w.club_block[6004]);
  // The club fields keep their values in the bytes of the block.
  w.managed_club_record() = data::ClubPlace(0xA55A);
  EXPECT_EQ(w.club_block[4873], 0x5A);
  EXPECT_EQ(w.club_block[4874], 0xA5);
  // 0xA5 is no real club index, and 0xA55A above is no record's place. The setters must store such
  // values unchanged, so range checks belong to the code that uses or loads them.
  w.managed_club() = data::ClubIndex(0xA5);
  EXPECT_EQ(w.club_block[4872], 0xA5);
  w.charity_opponent() = data::ClubIndex(0x5A);
  EXPECT_EQ(w.club_block[4916], 0x5A);
}

TEST(InitialData, NamesArePaddedAndTerminated) {
  World w;
  data::set_initial_world(w);
  // This name fills all 12 characters, so its terminator falls in byte 12, the last of the 13 name
  // bytes. Shorter names keep their padding spaces in name_text.
  EXPECT_EQ(w.club(data::ClubIndex(2)).name_text(), "NOTTS FOREST");
  EXPECT_EQ(w.club(data::ClubIndex(2)).bytes()[12], 0);
  EXPECT_EQ(w.club(data::ClubIndex(11)).name_text(), "QPR         ");
  EXPECT_EQ(w.club(data::ClubIndex(31)).name_text(), "DUKLA PRAGUE");
  EXPECT_EQ(w.club(data::ClubIndex(59)).name_text(), "DUNDEE UTD  ");
  EXPECT_EQ(w.no_club().name_text(), "N/A         ");
  EXPECT_EQ(w.no_club().formation(), 6);
  EXPECT_EQ(w.club(data::ClubIndex(5)).formation(), 1);
  // The length is passed explicitly because these 12-byte names run straight into one another.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(w.lower_division_name(18)), 12), "PORTVALE    ");
  EXPECT_EQ(w.club_block[data::at::kLowerDivisionNames + 19 * 12], 0);  // no terminators between them
  EXPECT_EQ(w.record(data::RecordNumber(635)).name_text(), std::string(12, ' '));
  EXPECT_EQ(w.record(data::RecordNumber(635)).morale(), 75);
}

TEST(Squad, RemovalKeepsTheOrderAndLeavesNoGap) {
  World w;
  const data::ClubRecord club = w.club(data::ClubIndex(0));
  for (int i = 0; i < 25; ++i) data::squad_append(club, data::ref_of(data::RecordNumber(i + 1)));
  EXPECT_EQ(data::squad_size(club), 25);
  data::squad_remove(club, data::ref_of(data::RecordNumber(1)));
  EXPECT_EQ(data::squad_size(club), 24);
  // Removing the first player is the hardest case for the order: all 24 others move down one slot,
  // so slot 0 now holds record 2 and slot 23 holds record 25.
  for (int s = 0; s < 24; ++s) EXPECT_EQ(club.player(s), data::ref_of(data::RecordNumber(s + 2)));
  EXPECT_EQ(club.player(24), data::kNoPlayer);
  data::squad_remove(club, data::ref_of(data::RecordNumber(99)));  // not in the squad: nothing changes
  EXPECT_EQ(data::squad_size(club), 24);
  // Six of these ten fill the list from 24 to its 30 slots; the rest must leave the size there and
  // not write into the formation byte that follows slot 29.
  for (int i = 0; i < 10; ++i) data::squad_append(club, data::ref_of(data::RecordNumber(100 + i)));
  EXPECT_EQ(data::squad_size(club), 30);  // the last append found the list full
  // The last slot has no neighbour to move down into it, so removal has to clear it explicitly.
  data::squad_remove(club, club.player(29));
  EXPECT_EQ(club.player(29), data::kNoPlayer);

  // The count goes by the squad's references, not the whole player table: records 2 and 3 count,
  // record 1 is picked but gone, and record 4 is in the squad but injured.
  w.record(data::RecordNumber(2)).status() = data::kPicked;
  w.record(data::RecordNumber(3)).status() = data::kPicked;
  w.record(data::RecordNumber(1)).status() = data::kPicked;  // removed from the squad: does not count
  w.record(data::RecordNumber(4)).status() = data::kInjured;
  EXPECT_EQ(data::count_picked(w, club), 2);
}

struct PlayerCase {
  uint8_t age;
  uint8_t skills;  // each of the four ball skills
  uint8_t speed;
  uint16_t contract_games;
  uint16_t career_games;
  uint8_t rate;
  uint16_t worth;
  uint16_t wages;
};

// Worth starts as (skill + speed) x 10 and wages as skill x 40 x rate / 10, then age and games
// played cut them down. For the 31-year-old, (40 + 60) x 10 = 1000 is halved twice to 250. In the
// last row, 2000 is halved at age 30 to 1000, and the wage product wraps before the division, so
// 8384 / 10 gives 838.
TEST(Squad, WorthAndWages) {
  const PlayerCase cases[] = {
      {16, 99, 99, 100, 100, 5, 0, 100},     // a sixteen-year-old is worth nothing; 18 and under earn 100
      {17, 60, 60, 10, 0, 5, 600, 100},      // a short contract: 600, whatever else
      {25, 60, 60, 100, 150, 7, 1200, 1680}, // (60 + 60) x 10; 60 x 40 x 7 / 10
      {31, 40, 60, 100, 30, 2, 250, 320},    // halved for age, halved again for few games
      {33, 40, 60, 100, 100, 1, 250, 160},   // a quarter at 32-33
      {34, 40, 40, 100, 100, 1, 100, 160},   // an eighth from 34
      {28, 50, 50, 100, 20, 1, 0, 200},      // 20 career games or fewer: nothing
      {19, 60, 60, 21, 41, 4, 1200, 240},    // 19-20: a quarter of the product
      {22, 60, 60, 21, 41, 4, 1200, 480},    // 21-22: a half
      {30, 200, 0, 100, 100, 255, 1000, 838},   // 200 x 40 x 255 = 2040000 wraps in 16 bits to 8384
  };
  World w;
  for (const auto& c : cases) {
    // One record is reused for all cases, so each case must set every field that worth or wages
    // depend on, or a value from the previous row would leak in.
    const PlayerRecord p = w.record(data::RecordNumber(1));
    p.age() = c.age;
    p.tackling() = p.heading() = p.shooting() = p.control() = c.skills;
    p.speed() = c.speed;
    p.contract_games() = c.contract_games;
    p.career_games() = c.career_games;
    p.contract_rate() = c.rate;
    // The casts make a failure print numbers; a uint8_t would be streamed as a character.
    EXPECT_EQ(data::worth_of(p), c.worth) << int(c.age) << " " << int(c.skills);
    EXPECT_EQ(data::wages_of(p), c.wages) << int(c.age) << " " << int(c.skills);
  }
}

}  // namespace
