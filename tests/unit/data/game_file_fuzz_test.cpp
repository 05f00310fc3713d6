// A seeded mutation loop over GAME.DAT: files near a real one, bent byte by byte,
// at the positions and the checked fields, and cut or lengthened. Every file is
// either refused with the game untouched or accepted with a world that holds only
// sound references and places.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "data/cup_lists.h"
#include "data/game_file.h"
#include "roster/editing.h"
#include "text/script.h"
#include "saves/saved_game.h"
#include "support/saved_game_rig.h"

namespace {

using data::World;
namespace at = data::at;

constexpr int kInMemoryInputs = 100'000;
constexpr int kThroughTheHandler = 300;

// Fields the checks look at: hit them more often than chance would.
constexpr std::size_t kHotSpots[] = {at::kManagedClub, at::kManagedClubRecord, at::kManagedClubRecord + 1,
                                     at::kCupResultEnd, at::kCupResultEnd + 4, at::kCupResultEnd + 9,
                                     at::kPoolCursorOther, at::kPoolCursorForeign, at::kPoolCursorSchool,
                                     at::kSystemFlags, 76 + 13, 76 + 12, 6005 + 12};

class Mutator {
 public:
  explicit Mutator(uint32_t seed) : random_(seed) {}
  std::vector<uint8_t> mutate(const std::vector<uint8_t>& base) {
    std::vector<uint8_t> file = base;
    mutate_in_place(file, base);
    return file;
  }
  // `file` equals `base` on entry; only the bytes the last edits touched are put back.
  void mutate_in_place(std::vector<uint8_t>& file, const std::vector<uint8_t>& base) {
    if (file.size() != base.size()) {
      file = base;
    } else {
      for (const std::size_t place : touched_) file[place] = base[place];
    }
    touched_.clear();
    const int edits = 1 + below(4);
    for (int e = 0; e < edits; ++e) edit(file);
  }

 private:
  int below(int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); }
  uint8_t any_byte() { return static_cast<uint8_t>(random_()); }
  uint8_t& at(std::vector<uint8_t>& file, std::size_t place) {
    touched_.push_back(place);
    return file[place];
  }
  void edit(std::vector<uint8_t>& file) {
    if (file.empty()) {
      file.push_back(any_byte());
      return;
    }
    const std::size_t place = static_cast<std::size_t>(below(static_cast<int>(file.size())));
    switch (below(10)) {
      case 0: file.resize(static_cast<std::size_t>(below(static_cast<int>(file.size()) + 64))); break;
      case 1: file.push_back(any_byte()); break;
      case 2: case 3: {
        const std::size_t hot = kHotSpots[below(std::size(kHotSpots))];
        if (hot < file.size()) at(file, hot) = any_byte();
        break;
      }
      case 4: if (place < data::kClubBlockSize && place < file.size()) at(file, place) ^= static_cast<uint8_t>(1u << below(8)); break;
      case 5: {
        // A player slot given a reference that is nearly right.
        const std::size_t slot = data::place_of(data::ClubIndex(below(data::kClubCount))).value + 13 + 2 * static_cast<std::size_t>(below(30));
        if (slot + 1 < file.size()) {
          at(file, slot + 1);
          data::write_word(&at(file, slot), static_cast<uint16_t>(42 * below(640) + below(3) - 1));
        }
        break;
      }
      default: at(file, place) = any_byte(); break;
    }
  }
  std::mt19937 random_;
  std::vector<std::size_t> touched_;
};

// What an accepted file must give the game: nothing that points outside its table, and
// none of the flags that describe a moment of the running program (the game had none).
bool is_sound(World& w) {
  if (w.system_flags() & (data::kMatchRunning | data::kTextEntryWaiting)) return false;
  if (!data::in_first_division(w.managed_club()) || w.managed_club_record() != data::place_of(w.managed_club())) return false;
  for (int club = -1; club < data::kClubCount; ++club) {
    const data::ClubRecord r = club < 0 ? w.no_club() : w.club(data::ClubIndex(club));
    // A club name with a layout script's opcode in it is refused.
    if (std::any_of(r.bytes(), r.bytes() + 13, [](uint8_t b) { return b >= 0x01 && b <= 0x0C; })) return false;
    for (int slot = 0; slot < data::kSquadSlots; ++slot) {
      const data::PlayerRef ref = r.player(slot);
      if (ref != data::kNoPlayer && !data::is_player(ref)) return false;
    }
  }
  for (int list = 0; list < 5; ++list) {
    const std::size_t start = data::cup_list_offset(list);
    const uint16_t end = w.cup_result_end(list);
    if (end < start || end > start + 2 * static_cast<std::size_t>(data::kCupListGames[list])) return false;
  }
  return true;
}

struct Baseline {
  explicit Baseline(World& w) : club_block(w.club_block), players(w.players) {}
  bool same_as(const World& w) const {
    return std::memcmp(club_block.data(), w.club_block.data(), club_block.size()) == 0 &&
           std::memcmp(players.data(), w.players.data(), players.size()) == 0;
  }
  void restore(World& w) const {
    w.club_block = club_block;
    w.players = players;
  }
  std::array<uint8_t, data::kClubBlockSize> club_block;
  std::array<uint8_t, data::kPlayerDatabaseSize> players;
};

TEST(GameFileFuzz, MutatedFilesAreRefusedWithTheGameUntouchedOrLoadSound) {
  test::SavedGameRig s("");
  World& w = s.w();
  w.word(data::cup_list_offset(data::kFaCupList)) = 0x0102;
  w.cup_result_end(data::kFaCupList) = static_cast<uint16_t>(data::cup_list_offset(data::kFaCupList) + 2);
  const std::vector<uint8_t> base = data::game_file_image(w, data::kEgaBase);
  const Baseline before(w);
  Mutator mutator(20261222);
  int refused = 0;
  std::vector<uint8_t> file = base;
  for (int i = 0; i < kInMemoryInputs; ++i) {
    mutator.mutate_in_place(file, base);
    const auto saved = data::read_game_file(file, data::kEgaBase);
    if (!saved) {
      ++refused;
      ASSERT_TRUE(before.same_as(w)) << i;
      continue;
    }
    data::install_saved_game(w, *saved);
    ASSERT_TRUE(is_sound(w)) << "input " << i;
    before.restore(w);
  }
  // Most inputs break a check; many (a byte of a rating or a name) do not.
  EXPECT_GT(refused, kInMemoryInputs / 5);
  EXPECT_LT(refused, kInMemoryInputs);
  RecordProperty("inputs", kInMemoryInputs);
  RecordProperty("refused", refused);
}

TEST(GameFileFuzz, RefusedFilesThroughTheLoadButtonLeaveTheGameAsItWas) {
  std::string script;
  for (int i = 0; i < kThroughTheHandler; ++i) script += "line 5\nwait 2\n";
  test::SavedGameRig s(script + "wait 100000\n");
  const std::vector<uint8_t> base = data::game_file_image(s.w(), data::kEgaBase);
  Mutator mutator(7);
  int refused = 0;
  for (int i = 0; i < kThroughTheHandler; ++i) {
    const std::vector<uint8_t> file = mutator.mutate(base);
    const bool sound = data::read_game_file(file, data::kEgaBase).has_value();
    s.put_file(file);
    const Baseline before(s.w());
    saves::load_game(s.g());
    EXPECT_EQ(s.shows("MS-DOS ERROR NUMBER:13"), !sound) << i;
    if (!sound) {
      ++refused;
      // A load touches the game whether or not the file is sound; nothing else changes.
      ASSERT_TRUE(s.w().system_flags() & data::kGameTouched) << i;
      s.w().system_flags() = before.club_block[at::kSystemFlags];
      ASSERT_TRUE(before.same_as(s.w())) << i;
    }
    before.restore(s.w());
  }
  EXPECT_GT(refused, 0);
}

// Any bytes in a player's name are accepted; the name editor shows them as text: it
// opens its field and waits for typing, whatever the name holds.
TEST(GameFileFuzz, AnyNameALoadAcceptsIsShownAsTextByTheNameEditor) {
  constexpr int kNames = 60;
  // Per name: load it, then the first player of the first club, his name line, a look, Esc, EXIT.
  std::string script;
  for (int i = 0; i < kNames; ++i) {
    script += "line 5\nwait 2\nline 4 20\nwait 3\nline 3 20\nwait 3\nline 1 20\nwait 3\nkey F2\nkey ESC\nwait 3\nline 18 280\nwait 3\n";
  }
  test::SavedGameRig s(script + "wait 100000\n");
  const std::vector<uint8_t> base = data::game_file_image(s.w(), data::kEgaBase);
  const std::size_t name_at = data::kClubBlockSize + s.w().club(data::ClubIndex(0)).player(0).value - data::PlayerRecord::kSize;
  std::mt19937 random(11);
  int looks = 0;
  bool waiting_for_text = false, picker_shown = false;
  test::on_f2(s.g(), [&] {
    ++looks;
    waiting_for_text = (s.w().system_flags() & data::kTextEntryWaiting) && s.shows("TYPE NEW TEXT");
    picker_shown = s.shows("ARSENAL");
  });
  for (int i = 0; i < kNames; ++i) {
    std::vector<uint8_t> file = base;
    // Mostly the bytes a script would act on (00-0C), some of any value; in every other
    // name a call of the club or the player picker, which waits for a click.
    for (std::size_t c = 0; c < data::kNameLength; ++c) {
      file[name_at + c] = static_cast<uint8_t>(random() % 3 == 0 ? random() % 256 : random() % 13);
    }
    if (i % 2 == 0) {
      const std::size_t c = name_at + random() % (data::kNameLength - 2);
      file[c] = 0x05;
      file[c + 1] = static_cast<uint8_t>(random() % 2 == 0 ? text::Routine::ChooseTeam : text::Routine::ChoosePlayer);
      file[c + 2] = 0x00;
    }
    ASSERT_TRUE(data::read_game_file(file, data::kEgaBase)) << i;
    s.put_file(file);
    ASSERT_TRUE(saves::load_game(s.g())) << i;
    roster::edit_player_details(s.g());
    ASSERT_EQ(looks, i + 1);
    EXPECT_TRUE(waiting_for_text) << i;
    EXPECT_FALSE(picker_shown) << i;
  }
}

}  // namespace
