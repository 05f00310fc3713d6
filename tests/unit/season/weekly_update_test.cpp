// The attribute limits and the five sweeps of the managed club's weekly update.

#include <gtest/gtest.h>

#include <functional>

#include "data/squad.h"
#include "season/hub.h"
#include "season/weekly_update.h"
#include "shell/random.h"
#include "support/test_rig.h"

namespace {

using data::PlayerRecord;
using data::World;

// Each fixture test runs the weekly update on a managed club of three players, records 60 to 62 in
// slots 0 to 2, whose starting values are ordinary, so that a test changes just the fields its
// rule needs. A test edits players through slot(), runs the update with update_from() and reads
// the same records back from the world. Where an outcome hangs on chance, a generator state is
// first searched for whose next percents fall as wanted. The attribute limits and the season
// calendar are tested without the fixture.
class WeeklyUpdate : public ::testing::Test {
 protected:
  WeeklyUpdate() {
    w().managed_club() = data::ClubIndex(2);
    for (int s = 0; s < 3; ++s) {
      const data::PlayerRef ref = data::ref_of(data::RecordNumber(60 + s));
      club().set_player(s, ref);
      // A view of the record: writing through this const object changes the world itself, which
      // slot() reads later.
      const PlayerRecord p = w().player(ref);
      p.status() = data::kAvailable;
      p.fitness() = 70;
      p.morale() = 50;
      p.contract_games() = 30;
      p.tackling() = p.heading() = p.shooting() = p.control() = 60;
    }
  }
  World& w() { return rig_.game().world; }
  data::ClubRecord club() { return w().club(data::ClubIndex(2)); }
  // Looks up whoever holds the slot now, so after an update that removes players the same number
  // can mean someone else.
  PlayerRecord slot(int s) { return w().player(club().player(s)); }
  void update_from(uint16_t state) {
    // Set directly before the update, so that its first percents are the ones state_giving tried.
    rig_.game().random_state = state;
    season::weekly_squad_update(rig_.game());
  }
  test::TestRig rig_;
};

TEST_F(WeeklyUpdate, APickedPlayerPlaysAndARestedOneRecovers) {
  slot(0).status() = data::kPicked;
  slot(1).fitness() = 95;
  // No morale slump, no injury, no booking: the first draw 2 or more, the second too.
  const uint16_t calm = test::state_giving([](game::Game& g) {
    // && fixes the order of the first two draws; the last two are only summed, so their order does
    // not matter.
    return shell::random_percent(g) >= 2 && shell::random_percent(g) >= 2 &&
           shell::random_percent(g) + shell::random_percent(g) < 170;
  });
  update_from(calm);
  EXPECT_EQ(slot(0).season_games(), 1);
  EXPECT_EQ(slot(0).career_games(), 1);
  EXPECT_EQ(slot(0).morale(), 51);
  EXPECT_EQ(slot(0).fitness(), 70);  // picked players never recover fitness here
  EXPECT_EQ(slot(1).season_games(), 0);
  EXPECT_EQ(slot(1).fitness(), 99);  // 95 + 10 or more is held at 99
  // 70 + 10-19, from the fixture's untouched fitness.
  EXPECT_GE(slot(2).fitness(), 80);
  EXPECT_LE(slot(2).fitness(), 89);
  // Picked or rested, everyone uses up one contract game.
  for (int s = 0; s < 3; ++s) EXPECT_EQ(slot(s).contract_games(), 29);
}

TEST_F(WeeklyUpdate, AMoraleSlumpBelowSevenWrapsAndIsSetTo60) {
  slot(0).status() = data::kPicked;
  // Low enough to wrap: 6 + 1 - 7 would stop at exactly 0.
  slot(0).morale() = 3;
  update_from(test::state_giving([](game::Game& g) { return shell::random_percent(g) < 2; }));
  EXPECT_EQ(slot(0).morale(), 60);  // 3 + 1 - 7 wraps to 253, and 90 or more becomes 60
}

TEST_F(WeeklyUpdate, AnInjuryTakesAPlayerOutAndTheRestGivesSomeFitnessBack) {
  slot(0).status() = data::kPicked;
  slot(0).fitness() = 80;
  update_from(test::state_giving([](game::Game& g) {
    // The first percent avoids the morale slump, the second brings the injury.
    return shell::random_percent(g) >= 2 && shell::random_percent(g) < 2;
  }));
  // 80 - 75 = 5 is injured; no longer picked, the same update adds 10-19.
  EXPECT_EQ(slot(0).status(), data::kInjured);
  EXPECT_GE(slot(0).fitness(), 15);
  EXPECT_LE(slot(0).fitness(), 24);
}

TEST_F(WeeklyUpdate, ASuspensionKeepsAPlayerOutOfExactlyOneMoreGame) {
  slot(1).status() = data::kSuspended;
  // Bookings count down the games still to miss: 2 to 1 keeps him suspended, 1 to 0 frees him.
  slot(1).bookings() = 2;
  update_from(1);
  EXPECT_EQ(slot(1).status(), data::kSuspended);
  EXPECT_EQ(slot(1).bookings(), 1);
  update_from(2);
  EXPECT_EQ(slot(1).status(), data::kAvailable);
  EXPECT_EQ(slot(1).bookings(), 0);
}

TEST_F(WeeklyUpdate, InjuredPlayersRecoverOnlyAbove40AndTheLowFitAreInjured) {
  slot(0).status() = data::kInjured;
  slot(0).fitness() = 35;  // + 10-19 = 45-54: fit again
  slot(1).fitness() = 5;   // + 10-19 = 15-24: injured, whatever his status was
  // Both outcomes hold over the whole 10-19 gain, so this state is not picked for its draws.
  update_from(7);
  EXPECT_EQ(slot(0).status(), data::kAvailable);
  EXPECT_EQ(slot(1).status(), data::kInjured);
}

// Removing a player moves later ones down, so a sweep that then stepped on would skip the
// neighbour who also has to leave.
TEST_F(WeeklyUpdate, ContractsRunningOutTogetherInAdjacentSlotsBothLeave) {
  slot(0).contract_games() = 1;
  slot(1).contract_games() = 1;
  slot(1).flags() = PlayerRecord::kContracted;
  slot(2).contract_games() = 0;  // none left to count: stays
  // Taken before the update, because the stayer moves from slot 2 to slot 0.
  const data::PlayerRef leaver = club().player(1), stayer = club().player(2);
  update_from(9);
  EXPECT_EQ(data::squad_size(club()), 1);
  EXPECT_EQ(club().player(0), stayer);
  EXPECT_EQ(w().player(stayer).contract_games(), 0);
  EXPECT_EQ(w().player(leaver).flags(), 0);
}

TEST(ClampAttributes, LimitsApplyToEveryFirstDivisionSquad) {
  test::TestRig rig;
  World& w = rig.game().world;
  // Age, rate and morale are only capped at 99, so a rate of 5 stays; fitness from 1 to 49 is
  // raised to 50.
  struct Case {
    uint8_t age, rate, morale, fitness;
    uint8_t age_after, rate_after, morale_after, fitness_after;
  } cases[] = {
      {120, 150, 100, 1, 99, 99, 99, 50},
      {99, 99, 99, 0, 99, 99, 99, 0},  // no fitness at all stays so
      {30, 5, 60, 49, 30, 5, 60, 50},
      {30, 5, 60, 50, 30, 5, 60, 50},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const data::PlayerRef ref = data::ref_of(data::RecordNumber(static_cast<int>(200 + i)));
    // Clubs 0, 5, 10 and 15, so the limits must reach across the division.
    w.club(data::ClubIndex(static_cast<int>(i * 5))).set_player(0, ref);
    const PlayerRecord p = w.player(ref);
    p.age() = cases[i].age;
    p.contract_rate() = cases[i].rate;
    p.morale() = cases[i].morale;
    p.fitness() = cases[i].fitness;
  }
  const data::PlayerRef outside = data::ref_of(data::RecordNumber(300));
  w.club(data::ClubIndex(25)).set_player(0, outside);  // only the first division is limited
  w.player(outside).age() = 150;
  season::clamp_attributes(rig.game());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const PlayerRecord p = w.player(data::ref_of(data::RecordNumber(static_cast<int>(200 + i))));
    EXPECT_EQ(p.age(), cases[i].age_after) << i;
    EXPECT_EQ(p.contract_rate(), cases[i].rate_after) << i;
    EXPECT_EQ(p.morale(), cases[i].morale_after) << i;
    EXPECT_EQ(p.fitness(), cases[i].fitness_after) << i;
  }
  EXPECT_EQ(w.player(outside).age(), 150);
}

TEST(SeasonCalendar, EightyFourGamesOfEachCompetitionThenTheEndMarker) {
  // Nine counters, so that each code up to the end marker 8 is a valid index.
  int count[9] = {};
  for (int i = 0; i < season::kSeasonGames; ++i) ++count[season::kSeasonCalendar[i]];
  EXPECT_EQ(count[1], 1);
  EXPECT_EQ(count[2], 38);
  EXPECT_EQ(count[3], 8);
  EXPECT_EQ(count[4], 14);
  EXPECT_EQ(count[5], 9);
  EXPECT_EQ(count[6], 9);
  EXPECT_EQ(count[7], 5);
  // The marker stands one past the last game, outside the counted loop.
  EXPECT_EQ(season::kSeasonCalendar[season::kSeasonGames], 8);
  const int league_cup[] = {5, 13, 19, 26, 40, 53, 56, 65};
  // Games are numbered from 1 and the table from 0: game 5 is entry 4. With the count of 8 above,
  // these eight places are all that code 3 has.
  for (int game : league_cup) EXPECT_EQ(season::kSeasonCalendar[game - 1], 3) << game;
  const int fa_cup[] = {37, 45, 63, 76, 81};
  for (int game : fa_cup) EXPECT_EQ(season::kSeasonCalendar[game - 1], 7) << game;
  EXPECT_EQ(season::kSeasonCalendar[78], 2);  // game 79, the last league round
  EXPECT_EQ(season::kSeasonCalendar[83], 6);  // game 84, the European cup final
}

}  // namespace
