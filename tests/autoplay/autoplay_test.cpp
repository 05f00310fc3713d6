// Five seasons of random play through the real screens, with the world's
// invariants checked at the end of every season.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>
#include <unistd.h>

#include "data/game_file.h"
#include "data/squad.h"
#include "data/world.h"
#include "saves/saved_game.h"
#include "program/links.h"
#include "random_player.h"
#include "program/main_menu.h"
#include "program/start_up.h"

namespace {

using data::World;

// Squads packed from slot 0, every reference a real record, nobody in two squads,
// the positions 1-20 each held once.
void check_world(game::Game& g, int season) {
  World& w = g.world;
  std::set<data::PlayerRef> seen;
  std::set<int> positions;
  for (int c = 0; c < data::kClubCount; ++c) {
    const data::ClubRecord club = w.club(data::ClubIndex(c));
    const int size = data::squad_size(club);
    for (int s = 0; s < data::kSquadSlots; ++s) {
      const data::PlayerRef ref = club.player(s);
      if (s >= size) {
        ASSERT_EQ(ref, data::kNoPlayer) << "gap in club " << c << " slot " << s << " season " << season;
        continue;
      }
      ASSERT_TRUE(data::is_player(ref)) << "club " << c << " slot " << s;
      ASSERT_TRUE(seen.insert(ref).second) << "record " << data::record_of(ref).value << " in two squads, season " << season;
    }
    if (c >= data::kFirstDivision) {
      ASSERT_EQ(size, 0) << "a European club has players";
    } else {
      positions.insert(club.league_position());
    }
  }
  ASSERT_EQ(positions.size(), 20u);
  ASSERT_EQ(*positions.begin(), 1);
  ASSERT_EQ(*positions.rbegin(), 20);
  ASSERT_LE(data::count_picked(w, w.managed()), 11);
  ASSERT_TRUE(data::in_first_division(w.managed_club()));
  ASSERT_LE(w.loan(), w.loan_ceiling());
  // Whatever the game leaves behind, it can save and load back, byte for byte.
  const uint16_t base = saves::saved_game_base(g.pc.adapter());
  const auto saved = data::read_game_file(data::game_file_image(w, base), base);
  ASSERT_TRUE(saved) << "the saved game of season " << season << " is refused";
  auto loaded = std::make_unique<World>();
  loaded->system_flags() = w.system_flags() & data::kMousePresent;
  data::install_saved_game(*loaded, *saved);
  ASSERT_TRUE(loaded->club_block == w.club_block) << "season " << season;
  ASSERT_TRUE(std::equal(w.players.begin() + 42, w.players.end(), loaded->players.begin() + 42)) << "season " << season;
}

// A seed, and the display it plays on.
struct PlayRun {
  uint32_t seed;
  pc::Adapter adapter;
};

std::string name_of(const ::testing::TestParamInfo<PlayRun>& info) {
  return (info.param.adapter == pc::Adapter::Cga ? "Cga" : "Ega") + std::to_string(info.param.seed);
}

void PrintTo(const PlayRun& run, std::ostream* out) {
  *out << "seed " << run.seed << (run.adapter == pc::Adapter::Cga ? " on the CGA" : " on the EGA");
}

class Autoplay : public ::testing::TestWithParam<PlayRun> {};

TEST_P(Autoplay, FiveSeasonsOfRandomChoicesKeepTheWorldSound) {
  const auto drives = std::filesystem::temp_directory_path() / ("gaffer-autoplay-" + std::to_string(::getpid()));
  std::ostringstream console;
  const PlayRun run = GetParam();
  pc::MachineConfig config;
  config.adapter = run.adapter;
  config.drives = {drives / "A", drives / "B"};
  config.data_folder = GAFFER_TEST_DATA_DIR;
  config.console = &console;

  game::Game* game_ptr = nullptr;
  int seasons = 0;
  uint16_t last_year = 0;
  uint64_t last_progress = 0;
  constexpr uint64_t kStuckFrames = 2'000'000;  // far more than any season needs
  session::Session session;
  std::unique_ptr<autoplay::RandomPlayer> player;
  player = std::make_unique<autoplay::RandomPlayer>(run.seed, [&] {
    if (!game_ptr) return;
    game::Game& g = *game_ptr;
    const uint16_t year = g.world.year();
    if (year != last_year) {
      if (year == last_year + 1) {
        ++seasons;
        check_world(g, seasons);
      }
      last_year = year;
      last_progress = player->frames();
    }
    if (seasons >= 5) throw pc::HostExit{0};
    if (player->frames() - last_progress > kStuckFrames) throw pc::HostExit{1};
  }, session);
  pc::Machine machine(config);
  machine.attach(*player);
  auto g = std::make_unique<game::Game>(machine);
  program::connect(*g);
  game_ptr = g.get();
  player->set_game(*g);
  int status = -1;
  try {
    program::start_up(*g, session);
    program::run_game(*g);
  } catch (const pc::HostExit& e) {
    status = e.status;
  }
  std::filesystem::remove_all(drives);
  EXPECT_EQ(status, 0) << "no season ended for " << kStuckFrames << " frames";
  EXPECT_EQ(seasons, 5);
  RecordProperty("frames", std::to_string(player->frames()));
  std::cout << name_of({run, 0}) << ": seasons played: " << seasons << ", frames played: " << player->frames() << "\n";
}

// Seeds 1-3 on the EGA and 4 on the CGA; GAFFER_AUTOPLAY_SEEDS=FIRST-LAST plays those
// instead (bench/soak.sh), the even ones on the CGA.
std::vector<PlayRun> runs() {
  unsigned first = 1, last = 3;
  if (const char* range = std::getenv("GAFFER_AUTOPLAY_SEEDS")) {
    if (std::sscanf(range, "%u-%u", &first, &last) != 2 || last < first) first = last = 1;
  } else {
    return {{1, pc::Adapter::Ega}, {2, pc::Adapter::Ega}, {3, pc::Adapter::Ega}, {4, pc::Adapter::Cga}};
  }
  std::vector<PlayRun> all;
  for (unsigned s = first; s <= last; ++s) all.push_back({s, s % 2 == 0 ? pc::Adapter::Cga : pc::Adapter::Ega});
  return all;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Autoplay, ::testing::ValuesIn(runs()), name_of);

}  // namespace
