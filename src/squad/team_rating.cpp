// A club's rating from its picked players, and the strength a result is drawn from.

#include "squad/team_rating.h"

#include "data/value_lists.h"
#include "data/world.h"

namespace squad {

namespace {

constexpr int kRatingLimit = 1100;
constexpr int kMissingGoalkeeper = 300;
constexpr int kDefendersDiffer = 200;
constexpr int kMidfieldersDiffer = 100;
constexpr int kForwardsDiffer = 50;
constexpr int kLastExemptPosition = 3;  // the top three may field any shape
constexpr int kFormations = 6;

enum Side : uint8_t { kLeft = 0, kRight = 1, kBoth = 2 };

// Skills and speed are signed bytes to the rating: a value above 127 counts as
// that value minus 256 in the sum and in every "or less" test.
int16_t signed_value(uint8_t v) { return static_cast<int16_t>(static_cast<int8_t>(v)); }
bool at_most(uint8_t v, int limit) { return signed_value(v) <= limit; }
// The "or more" tests read the same bytes unsigned.
bool at_least(uint8_t v, int limit) { return v >= limit; }

int side_bonus(const data::PlayerRecord& p, int left, int right, int both) {
  switch (p.side()) {
    case kLeft: return left;
    case kRight: return right;
    case kBoth: return both;
    default: return 0;
  }
}

int full_back(const data::PlayerRecord& p, int left, int right) {
  int a = side_bonus(p, left, right, 0);
  if (at_most(p.tackling(), 50)) a -= 10;
  if (p.height() <= 6) a -= 10;
  if (at_most(p.heading(), 40)) a -= 10;
  if (at_least(p.speed(), 60)) a += 10;
  return a;
}

int centre_defender(const data::PlayerRecord& p) {
  int a = side_bonus(p, 0, 0, 10);
  if (at_most(p.heading(), 60)) a -= 10;
  if (at_least(p.heading(), 80)) a += 10;
  if (p.height() <= 9) a -= 10;
  if (at_most(p.tackling(), 60)) a -= 10;
  if (at_most(p.speed(), 50)) a -= 10;
  return a;
}

int wide_midfielder(const data::PlayerRecord& p, int left, int right) {
  int a = side_bonus(p, left, right, 0);
  if (at_most(p.tackling(), 40)) a -= 10;
  if (p.height() >= 11) a -= 10;
  if (p.fitness() <= 65) a -= 10;
  return a;
}

int centre_midfielder(const data::PlayerRecord& p) {
  int a = side_bonus(p, 0, 0, 10);
  if (at_most(p.tackling(), 40)) a -= 20;
  if (p.height() >= 11) a -= 10;
  if (p.fitness() <= 65) a -= 10;
  if (at_most(p.shooting(), 50)) a -= 10;
  return a;
}

int winger(const data::PlayerRecord& p, int left, int right) {
  int a = side_bonus(p, left, right, 0);
  if (at_most(p.control(), 50)) a -= 10;
  if (at_most(p.speed(), 60)) a -= 10;
  if (at_most(p.shooting(), 40)) a -= 10;
  return a;
}

int striker(const data::PlayerRecord& p) {
  int a = side_bonus(p, 0, 0, 10);
  if (at_most(p.heading(), 50)) a -= 10;
  if (at_most(p.shooting(), 60)) a += 10;  // a gain, as the rating has always had it
  if (p.height() <= 7) a -= 5;
  if (at_most(p.control(), 60)) a -= 5;
  if (at_most(p.speed(), 50)) a -= 20;
  return a;
}

int adjustment(const data::PlayerRecord& p) {
  switch (p.position()) {
    case data::kLeftBack: return full_back(p, 10, -10);
    case data::kRightBack: return full_back(p, -10, 10);
    case data::kCentreDefender: return centre_defender(p);
    case data::kLeftMidfield: return wide_midfielder(p, 5, -5);
    case data::kCentreMidfield: return centre_midfielder(p);
    case data::kRightMidfield: return wide_midfielder(p, -5, 5);
    case data::kLeftWing: return winger(p, 10, -10);
    case data::kStriker: return striker(p);
    case data::kRightWing: return winger(p, -10, 10);
    default: return 0;
  }
}

struct LineCounts {
  uint8_t goalkeeper = 0;  // set, never counted up
  uint8_t defenders = 0;
  uint8_t midfielders = 0;
  uint8_t forwards = 0;
};

void count_line(LineCounts& counts, uint8_t position) {
  if (position == data::kGoalkeeper) counts.goalkeeper = 1;
  else if (position <= data::kCentreDefender) ++counts.defenders;
  else if (position <= data::kRightMidfield) ++counts.midfielders;
  else ++counts.forwards;
}

// Positions the rating knows: N/A and any code past R.WING (only from a damaged
// file) add nothing and are not counted.
bool rated(uint8_t position) { return position >= data::kGoalkeeper && position <= data::kRightWing; }

int managed_penalty(data::ClubRecord club, const LineCounts& counts) {
  int penalty = counts.goalkeeper != 1 ? kMissingGoalkeeper : 0;
  // A formation byte with no shape (only from a damaged file) has nothing to compare with.
  if (club.league_position() <= kLastExemptPosition || club.formation() >= kFormations) return penalty;
  const data::FormationShape& shape = data::kFormationShapes[club.formation()];
  if (counts.defenders != shape.defenders) penalty += kDefendersDiffer;
  if (counts.midfielders != shape.midfielders) penalty += kMidfieldersDiffer;
  if (counts.forwards != shape.forwards) penalty += kForwardsDiffer;
  return penalty;
}

data::ClubRecord club_or_none(game::Game& g, data::ClubIndex club) {
  // An index outside the table (only from damaged data) is the club with no players.
  return data::in_table(club) ? g.world.club(club) : g.world.no_club();
}

bool is_managed_record(game::Game& g, data::ClubIndex club) {
  return data::in_table(club) && g.world.managed_club_record() == data::place_of(club);
}

}  // namespace

uint16_t base_rating(const data::PlayerRecord& p) {
  // 16-bit sums, each halving an unsigned shift: negative skills give large values.
  const auto skills = static_cast<uint16_t>(signed_value(p.tackling()) + signed_value(p.heading()) +
                                            signed_value(p.shooting()) + signed_value(p.control()));
  const auto with_speed = static_cast<uint16_t>((skills >> 2) + signed_value(p.speed()));
  return static_cast<uint16_t>(with_speed >> 1);
}

uint16_t player_rating(const data::PlayerRecord& p) {
  if (!rated(p.position())) return 0;
  return static_cast<uint16_t>(base_rating(p) + adjustment(p));
}

int team_rating(game::Game& g, data::ClubIndex index) {
  const data::ClubRecord club = club_or_none(g, index);
  LineCounts counts;
  uint16_t sum = 0;  // the running sum is a 16-bit word
  for (int slot = 0; slot < data::kSquadSlots && club.player(slot) != data::kNoPlayer; ++slot) {
    const data::PlayerRecord p = g.world.player(club.player(slot));
    if (p.status() != data::kPicked || !rated(p.position())) continue;
    sum = static_cast<uint16_t>(sum + player_rating(p));
    count_line(counts, p.position());
  }
  if (is_managed_record(g, index)) sum = static_cast<uint16_t>(sum - managed_penalty(club, counts));
  const auto signed_sum = static_cast<int16_t>(sum);
  if (signed_sum < 0) return 0;
  return signed_sum >= kRatingLimit ? kRatingLimit : signed_sum;
}

uint16_t team_strength(game::Game& g, data::ClubIndex club) { return static_cast<uint16_t>(team_rating(g, club) / 11); }

}  // namespace squad
