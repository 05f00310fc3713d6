// Who scored a goal: a position drawn by percent, or a foreign international for a
// club outside the first division.

#include "season/scorers.h"

#include <array>

#include "data/world.h"
#include "shell/random.h"

namespace season {

namespace {

constexpr uint8_t kNobodyPlaysHere = 11;  // a code no player has: the draw is repeated
constexpr int kForeignPoolSize = data::kLastForeign - data::kFirstForeign + 1;

struct Run {
  int last_percent;
  uint8_t position;
};

// Goalkeepers and left midfielders never score.
constexpr Run kScorerRuns[] = {
    {1, data::kLeftBack},        {4, data::kRightBack},     {14, data::kCentreDefender},
    {29, data::kCentreMidfield}, {44, data::kRightMidfield}, {54, data::kLeftWing},
    {74, data::kStriker},        {84, data::kRightWing},     {99, kNobodyPlaysHere},
};

constexpr std::array<uint8_t, 100> make_scorer_positions() {
  std::array<uint8_t, 100> table{};
  int percent = 0;
  for (const Run& run : kScorerRuns) {
    for (; percent <= run.last_percent; ++percent) table[static_cast<std::size_t>(percent)] = run.position;
  }
  return table;
}

constexpr std::array<uint8_t, 100> kScorerPositions = make_scorer_positions();

bool can_score(uint8_t position) {
  for (const Run& run : kScorerRuns) {
    if (run.position == position && position != kNobodyPlaysHere) return true;
  }
  return false;
}

// The first PICKED player of the squad in that position, or nobody.
data::PlayerRef picked_in(game::Game& g, const data::ClubRecord& club, uint8_t position) {
  for (int slot = 0; slot < data::kSquadSlots && club.player(slot) != data::kNoPlayer; ++slot) {
    const data::PlayerRecord p = g.world.player(club.player(slot));
    if (p.status() == data::kPicked && p.position() == position) return club.player(slot);
  }
  return data::kNoPlayer;
}

bool has_possible_scorer(game::Game& g, const data::ClubRecord& club) {
  for (int slot = 0; slot < data::kSquadSlots && club.player(slot) != data::kNoPlayer; ++slot) {
    const data::PlayerRecord p = g.world.player(club.player(slot));
    if (p.status() == data::kPicked && can_score(p.position())) return true;
  }
  return false;
}

data::PlayerRef first_division_scorer(game::Game& g, data::ClubIndex club) {
  const data::ClubRecord record = g.world.club(club);
  // Without a picked player in a scoring position the draw would repeat for ever:
  // such a goal has no scorer and its line stays blank.
  if (!has_possible_scorer(g, record)) return data::kNoPlayer;
  const auto scorer = shell::draw_until_or_none(
      g, [&] { return picked_in(g, record, kScorerPositions[shell::random_percent(g)]); },
      [](data::PlayerRef ref) { return ref != data::kNoPlayer; });
  return scorer.value_or(data::kNoPlayer);
}

// The pool's entry `index`, counted from its first record.
data::RecordNumber international(int index) { return data::RecordNumber(data::kFirstForeign + index); }
bool free_international(game::Game& g, int index) { return !g.world.record(international(index)).contracted(); }

data::PlayerRef foreign_scorer(game::Game& g) {
  bool any_free = false;
  for (int i = 0; i < kForeignPoolSize; ++i) any_free = any_free || free_international(g, i);
  // A pool with every record under contract (only from a damaged saved game) has nobody to draw.
  if (!any_free) return data::kNoPlayer;
  const auto index = shell::draw_until_or_none(g, [&] { return static_cast<int>(shell::random_below_64(g)); },
                                               [&](int i) { return i < kForeignPoolSize && free_international(g, i); });
  if (!index) return data::kNoPlayer;
  const data::PlayerRecord p = g.world.record(international(*index));
  p.season_games() += 1;
  p.career_games() += 1;
  return data::ref_of(international(*index));
}

void credit_goal(const data::PlayerRecord& p) {
  p.season_goals() += 1;
  p.career_goals() += 1;
  p.shooting() = static_cast<uint8_t>(p.shooting() + 1);  // no upper limit: the byte wraps
}

}  // namespace

data::PlayerRef pick_scorer(game::Game& g, data::ClubIndex club) {
  const data::PlayerRef ref = data::in_first_division(club) ? first_division_scorer(g, club) : foreign_scorer(g);
  if (ref != data::kNoPlayer) credit_goal(g.world.player(ref));
  return ref;
}

}  // namespace season
