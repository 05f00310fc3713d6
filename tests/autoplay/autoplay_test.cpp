// Five seasons of random play through the real screens, with the world's
// invariants checked at the end of every season.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>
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

// One game played by the random player on a machine of the run's display, with drives
// of its own. `on_frame` runs at every retrace once the game exists; the run ends when
// it throws pc::HostExit, whose status run() returns.
class RandomGame {
 public:
  RandomGame(const PlayRun& run, std::function<void(game::Game&)> on_frame)
      : drives_(std::filesystem::temp_directory_path() / ("gaffer-autoplay-" + std::to_string(::getpid()))),
        player_(run.seed, [this, on_frame = std::move(on_frame)] { if (game_) on_frame(*game_); }, session_),
        machine_(config(run.adapter)) {
    machine_.attach(player_);
  }
  ~RandomGame() { std::filesystem::remove_all(drives_); }
  RandomGame(const RandomGame&) = delete;
  RandomGame& operator=(const RandomGame&) = delete;

  autoplay::RandomPlayer& player() { return player_; }
  game::Game& game() { return *game_; }
  std::filesystem::path game_file() const { return drives_ / "A" / "GAME.DAT"; }
  int run() {
    game_ = std::make_unique<game::Game>(machine_, session_);
    program::connect(*game_);
    player_.set_game(*game_);
    try {
      program::start_up(*game_, session_);
      program::run_game(*game_);
    } catch (const pc::HostExit& e) {
      return e.status;
    }
    return -1;
  }

 private:
  pc::MachineConfig config(pc::Adapter adapter) {
    pc::MachineConfig c;
    c.adapter = adapter;
    c.drives = {drives_ / "A", drives_ / "B"};
    c.data_folder = GAFFER_TEST_DATA_DIR;
    c.console = &console_;
    return c;
  }

  std::filesystem::path drives_;
  std::ostringstream console_;
  session::Session session_;
  autoplay::RandomPlayer player_;
  pc::Machine machine_;
  std::unique_ptr<game::Game> game_;
};

class Autoplay : public ::testing::TestWithParam<PlayRun> {};

TEST_P(Autoplay, FiveSeasonsOfRandomChoicesKeepTheWorldSound) {
  const PlayRun run = GetParam();
  int seasons = 0;
  uint16_t last_year = 0;
  uint64_t last_progress = 0;
  constexpr uint64_t kStuckFrames = 2'000'000;  // far more than any season needs
  RandomGame play(run, [&](game::Game& g) {
    const uint64_t frames = g.pc.retraces();
    const uint16_t year = g.world.year();
    if (year != last_year) {
      if (year == last_year + 1) {
        ++seasons;
        check_world(g, seasons);
      }
      last_year = year;
      last_progress = frames;
    }
    if (seasons >= 5) throw pc::HostExit{0};
    if (frames - last_progress > kStuckFrames) throw pc::HostExit{1};
  });
  const int status = play.run();
  const uint64_t frames = play.player().frames();
  EXPECT_EQ(status, 0) << "no season ended for " << kStuckFrames << " frames";
  EXPECT_EQ(seasons, 5);
  RecordProperty("frames", std::to_string(frames));
  std::cout << name_of({run, 0}) << ": seasons played: " << seasons << ", frames played: " << frames << "\n";
}

// A few bytes of a saved game bent: the flags, a player's name (mostly with the bytes
// a layout script acts on), the managed club (which the checks refuse when it is wrong)
// and anywhere at all. Some files are refused, most load.
void bend(std::vector<uint8_t>& file, std::mt19937& random) {
  const auto below = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const std::size_t edits = 1 + below(4);
  for (std::size_t e = 0; e < edits; ++e) {
    switch (below(4)) {
      case 0: file[data::at::kSystemFlags] = static_cast<uint8_t>(random()); break;
      case 2: file[data::at::kManagedClub] = static_cast<uint8_t>(random()); break;
      case 1: {
        const std::size_t name = data::kClubBlockSize + data::PlayerRecord::kSize * below(data::kLastPlayerRecord);
        file[name + below(data::kNameLength)] = static_cast<uint8_t>(below(4) == 0 ? random() : below(13));
        break;
      }
      default: file[below(file.size())] = static_cast<uint8_t>(random()); break;
    }
  }
}

// Whatever a loaded file held, the game goes on: frames keep passing, and what it would
// save can be read back.
void check_saves_again(game::Game& g) {
  const uint16_t base = saves::saved_game_base(g.pc.adapter());
  ASSERT_TRUE(data::read_game_file(data::game_file_image(g.world, base), base)) << "at frame " << g.pc.retraces();
}

// Frames a run plays: GAFFER_FUZZED_FRAMES, else enough for a hundred loads or so.
uint64_t fuzzed_frames() {
  const char* frames = std::getenv("GAFFER_FUZZED_FRAMES");
  return frames ? std::strtoull(frames, nullptr, 10) : 100'000;
}

class FuzzedSaves : public ::testing::TestWithParam<PlayRun> {};

TEST_P(FuzzedSaves, RandomPlayLoadingBentSavesNeverHangsOrBreaksTheWorld) {
  const PlayRun run = GetParam();
  const uint64_t limit = fuzzed_frames();
  std::mt19937 random(run.seed);
  int written = 0, accepted = 0, watched = 0;
  bool in_match = false;
  uint16_t last_year = 0;
  std::atomic<uint64_t> frames_seen{0};
  RandomGame play(run, [&](game::Game& g) {
    frames_seen = g.pc.retraces();
    const bool match = (g.world.system_flags() & data::kMatchRunning) != 0;
    watched += match && !in_match ? 1 : 0;
    in_match = match;
    if (g.world.year() != last_year) {
      last_year = g.world.year();
      check_saves_again(g);
    }
    if (g.pc.retraces() >= limit) throw pc::HostExit{0};
  });
  // The prompt's LOAD GAME reads the game in play, bent.
  play.player().prefer_loading([&] {
    game::Game& g = play.game();
    const uint16_t base = saves::saved_game_base(g.pc.adapter());
    std::vector<uint8_t> file = data::game_file_image(g.world, base);
    bend(file, random);
    accepted += data::read_game_file(file, base).has_value() ? 1 : 0;
    ++written;
    std::filesystem::create_directories(play.game_file().parent_path());
    std::ofstream(play.game_file(), std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                            static_cast<std::streamsize>(file.size()));
  });
  // A game that stops letting frames pass (a spin in the menus) would hang here: the
  // watchdog ends the run with the frame it stood at.
  std::atomic<bool> done{false};
  std::thread watchdog([&] {
    uint64_t last = 0;
    for (int quiet = 0; !done; std::this_thread::sleep_for(std::chrono::seconds(1))) {
      const uint64_t now = frames_seen.load();
      quiet = now == last ? quiet + 1 : 0;
      last = now;
      if (quiet >= 60) {
        std::cerr << "no frame has passed for a minute, at frame " << now << "\n";
        std::abort();
      }
    }
  });
  const int status = play.run();
  done = true;
  watchdog.join();
  EXPECT_EQ(status, 0);
  // The player loads often enough that many bent files, refused and accepted, are read.
  EXPECT_GT(accepted, 0);
  EXPECT_GT(written - accepted, 0);
  RecordProperty("loads", std::to_string(written));
  std::cout << name_of({run, 0}) << ": frames played: " << frames_seen << ", bent saves loaded: " << written
            << " (" << accepted << " accepted), games watched: " << watched << "\n";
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

// Seed 1 on the EGA and 2 on the CGA; GAFFER_AUTOPLAY_SEEDS as above.
std::vector<PlayRun> fuzzed_runs() {
  if (std::getenv("GAFFER_AUTOPLAY_SEEDS")) return runs();
  return {{1, pc::Adapter::Ega}, {2, pc::Adapter::Cga}};
}

INSTANTIATE_TEST_SUITE_P(Seeds, FuzzedSaves, ::testing::ValuesIn(fuzzed_runs()), name_of);

}  // namespace
