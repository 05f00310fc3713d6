// Club rating and strength: every adjustment of every position, the signed reading
// of skills, the managed club's goalkeeper and formation penalties, the limits.

#include <gtest/gtest.h>

#include <vector>

#include "squad/team_rating.h"
#include "support/squad_builder.h"
#include "support/test_rig.h"

namespace {

using data::PlayerRecord;
using test::make_plain_player;
using test::PlayerTemplate;

// kClub is an ordinary club, so its ratings come without the managed club's penalties; the fixture
// makes kManaged the managed one. Tests that measure players alone use kClub.
constexpr data::ClubIndex kClub{5};
constexpr data::ClubIndex kManaged{8};

class TeamRating : public ::testing::Test {
 protected:
  TeamRating() { test::make_managed(g(), kManaged); }
  game::Game& g() { return rig_.game(); }
  test::TestRig rig_;
};

// One row of the table: a plain player at the given position, one change to him, and the club
// rating expected when he is its one player. For a left back with tackling 50 the skills give 260
// / 4 = 65 and the base (65 + 70) / 2 = 67; he loses 10 for the tackling and gains 10 for his
// speed, which leaves 67.
struct OnePlayer {
  const char* what;
  uint8_t position;
  void (*change)(PlayerRecord&);
  int rating;
};

// Stands in the rows that test the plain player, so that each row has a function to call.
void none(PlayerRecord&) {}

// The plain footballer's base rating is (280 / 4 + 70) / 2 = 70. Changing one skill
// moves the base too: one skill of 60 gives (270 / 4 = 67 + 70) / 2 = 68, one of 50
// gives 67, one of 40 gives 66; a speed of 60 gives 65, 59 gives 64, 50 gives 60.
const OnePlayer kOnePlayer[] = {
    {"goalkeeper", data::kGoalkeeper, none, 70},
    {"nobody at N/A", data::kNoPosition, none, 0},
    {"left back: fast", data::kLeftBack, none, 80},
    {"left back: left foot", data::kLeftBack, [](PlayerRecord& p) { p.side() = 0; }, 90},
    {"left back: right foot", data::kLeftBack, [](PlayerRecord& p) { p.side() = 1; }, 70},
    {"left back: tackling 50", data::kLeftBack, [](PlayerRecord& p) { p.tackling() = 50; }, 67 - 10 + 10},
    {"left back: tackling 51", data::kLeftBack, [](PlayerRecord& p) { p.tackling() = 51; }, 67 + 10},
    {"left back: 5'10\"", data::kLeftBack, [](PlayerRecord& p) { p.height() = 6; }, 70},
    {"left back: 5'11\"", data::kLeftBack, [](PlayerRecord& p) { p.height() = 7; }, 80},
    {"left back: heading 40", data::kLeftBack, [](PlayerRecord& p) { p.heading() = 40; }, 66 - 10 + 10},
    {"left back: speed 60", data::kLeftBack, [](PlayerRecord& p) { p.speed() = 60; }, 65 + 10},
    {"left back: speed 59", data::kLeftBack, [](PlayerRecord& p) { p.speed() = 59; }, 64},
    {"right back: left foot", data::kRightBack, [](PlayerRecord& p) { p.side() = 0; }, 70},
    {"right back: right foot", data::kRightBack, [](PlayerRecord& p) { p.side() = 1; }, 90},
    {"right back: 5'10\"", data::kRightBack, [](PlayerRecord& p) { p.height() = 6; }, 70},
    // Both feet gain a centre defender 10; six feet is too short and costs 10.
    {"centre defender", data::kCentreDefender, none, 70 + 10 - 10},
    {"centre defender: one foot", data::kCentreDefender, [](PlayerRecord& p) { p.side() = 0; }, 60},
    {"centre defender: heading 60", data::kCentreDefender, [](PlayerRecord& p) { p.heading() = 60; }, 68 - 10},
    {"centre defender: heading 80", data::kCentreDefender, [](PlayerRecord& p) { p.heading() = 80; }, 71 + 10},
    {"centre defender: 6'2\"", data::kCentreDefender, [](PlayerRecord& p) { p.height() = 10; }, 80},
    {"centre defender: tackling 60", data::kCentreDefender, [](PlayerRecord& p) { p.tackling() = 60; }, 68 - 10},
    {"centre defender: speed 50", data::kCentreDefender, [](PlayerRecord& p) { p.speed() = 50; }, 60 - 10},
    {"left midfield", data::kLeftMidfield, none, 70},
    {"left midfield: left foot", data::kLeftMidfield, [](PlayerRecord& p) { p.side() = 0; }, 75},
    {"left midfield: right foot", data::kLeftMidfield, [](PlayerRecord& p) { p.side() = 1; }, 65},
    {"left midfield: tackling 40", data::kLeftMidfield, [](PlayerRecord& p) { p.tackling() = 40; }, 66 - 10},
    {"left midfield: 6'3\"", data::kLeftMidfield, [](PlayerRecord& p) { p.height() = 11; }, 60},
    {"left midfield: 6'2\"", data::kLeftMidfield, [](PlayerRecord& p) { p.height() = 10; }, 70},
    {"left midfield: fitness 65", data::kLeftMidfield, [](PlayerRecord& p) { p.fitness() = 65; }, 60},
    {"left midfield: fitness 66", data::kLeftMidfield, [](PlayerRecord& p) { p.fitness() = 66; }, 70},
    {"centre midfield", data::kCentreMidfield, none, 80},
    {"centre midfield: tackling 40", data::kCentreMidfield, [](PlayerRecord& p) { p.tackling() = 40; }, 66 + 10 - 20},
    {"centre midfield: 6'3\"", data::kCentreMidfield, [](PlayerRecord& p) { p.height() = 11; }, 70},
    {"centre midfield: fitness 65", data::kCentreMidfield, [](PlayerRecord& p) { p.fitness() = 65; }, 70},
    {"centre midfield: shooting 50", data::kCentreMidfield, [](PlayerRecord& p) { p.shooting() = 50; }, 67 + 10 - 10},
    {"right midfield: left foot", data::kRightMidfield, [](PlayerRecord& p) { p.side() = 0; }, 65},
    {"right midfield: right foot", data::kRightMidfield, [](PlayerRecord& p) { p.side() = 1; }, 75},
    {"right midfield: fitness 65", data::kRightMidfield, [](PlayerRecord& p) { p.fitness() = 65; }, 60},
    {"left wing", data::kLeftWing, none, 70},
    {"left wing: left foot", data::kLeftWing, [](PlayerRecord& p) { p.side() = 0; }, 80},
    {"left wing: right foot", data::kLeftWing, [](PlayerRecord& p) { p.side() = 1; }, 60},
    {"left wing: control 50", data::kLeftWing, [](PlayerRecord& p) { p.control() = 50; }, 67 - 10},
    {"left wing: speed 60", data::kLeftWing, [](PlayerRecord& p) { p.speed() = 60; }, 65 - 10},
    {"left wing: shooting 40", data::kLeftWing, [](PlayerRecord& p) { p.shooting() = 40; }, 66 - 10},
    {"striker", data::kStriker, none, 80},
    {"striker: one foot", data::kStriker, [](PlayerRecord& p) { p.side() = 1; }, 70},
    {"striker: heading 50", data::kStriker, [](PlayerRecord& p) { p.heading() = 50; }, 67 + 10 - 10},
    {"striker: shooting 60 gains", data::kStriker, [](PlayerRecord& p) { p.shooting() = 60; }, 68 + 10 + 10},
    {"striker: 5'11\"", data::kStriker, [](PlayerRecord& p) { p.height() = 7; }, 75},
    {"striker: control 60", data::kStriker, [](PlayerRecord& p) { p.control() = 60; }, 68 + 10 - 5},
    {"striker: speed 50", data::kStriker, [](PlayerRecord& p) { p.speed() = 50; }, 60 + 10 - 20},
    {"right wing: left foot", data::kRightWing, [](PlayerRecord& p) { p.side() = 0; }, 60},
    {"right wing: right foot", data::kRightWing, [](PlayerRecord& p) { p.side() = 1; }, 80},
    {"right wing: control 50", data::kRightWing, [](PlayerRecord& p) { p.control() = 50; }, 67 - 10},
    // A shooting of 200 counts as -56: the base is (154 / 4 = 38 + 70) / 2 = 54, and
    // the "60 or less" test gains the striker 10 more.
    {"striker: shooting 200", data::kStriker, [](PlayerRecord& p) { p.shooting() = 200; }, 54 + 10 + 10},
    // A speed of 200 is -56 in the base, (70 - 56) / 2 = 7, but "60 or more" reads it unsigned.
    {"left back: speed 200", data::kLeftBack, [](PlayerRecord& p) { p.speed() = 200; }, 7 + 10},
    // and "50 or less" signed: the tall centre defender pays for it.
    {"centre defender: speed 200", data::kCentreDefender,
     [](PlayerRecord& p) { p.speed() = 200, p.height() = 10; }, 7 + 10 - 10},
    // Four skills of 200 make a base of 8164 (below), which the limit brings down.
    {"goalkeeper: four skills of 200", data::kGoalkeeper,
     [](PlayerRecord& p) { p.tackling() = p.heading() = p.shooting() = p.control() = 200, p.speed() = 0; }, 1100},
    // A rating below zero is 0: base 0 and four losses.
    {"left wing: nothing at all", data::kLeftWing,
     [](PlayerRecord& p) { p.tackling() = p.heading() = p.shooting() = p.control() = p.speed() = 0, p.side() = 1; }, 0},
};

TEST_F(TeamRating, OnePickedPlayerRatesByHisPositionAndEveryAdjustment) {
  for (const OnePlayer& c : kOnePlayer) {
    // The squad is set up again for every row, with its one player in record 1, which is the
    // record player_rating reads below.
    test::give_squad(g(), kClub, 1, {PlayerTemplate{c.position, data::kPicked, c.change}});
    EXPECT_EQ(squad::team_rating(g(), kClub), c.rating) << c.what;
    // team_rating is held between 0 and 1100 but player_rating is not, so the two are compared
    // only when the expected value lies strictly between the limits.
    if (c.rating > 0 && c.rating < 1100) {
      EXPECT_EQ(squad::player_rating(g().world.record(data::RecordNumber(1))), c.rating) << c.what;
    }
  }
}

TEST_F(TeamRating, TheBaseRatingSumsIn16BitsAndHalvesUnsigned) {
  test::give_squad(g(), kClub, 1, {{data::kGoalkeeper}});
  // Writes through p reach the world's own record: team_rating at the end of this test sees the
  // changes made here without p being stored back.
  PlayerRecord p = g().world.record(data::RecordNumber(1));
  // Each 200 is read as the signed byte -56, so the four add up to -224, the value worked out
  // below.
  p.tackling() = p.heading() = p.shooting() = p.control() = 200;
  p.speed() = 0;
  // -224 is 0xFF20; shifted right twice 0x3FC8, then once more after adding the speed.
  EXPECT_EQ(squad::base_rating(p), 0x3FC8 / 2);
  // The speed is signed as well, so 200 takes 56 off the sum before the last halving.
  p.speed() = 200;  // 0x3FC8 - 56 = 0x3F90
  EXPECT_EQ(squad::base_rating(p), 0x3F90 / 2);
  // A player's rating may fall below zero; the club's sum is read signed.
  make_plain_player(p, data::kLeftWing, data::kPicked);
  p.tackling() = p.heading() = p.shooting() = p.control() = p.speed() = 0;
  p.side() = 1;
  // The base is 0 and the winger loses 10 each for the wrong foot, control, speed and shooting.
  // The function returns 16 unsigned bits, so -40 comes back as 65496, and a caller has to read it
  // as signed.
  EXPECT_EQ(squad::player_rating(p), uint16_t(-40));
  EXPECT_EQ(squad::team_rating(g(), kClub), 0);
}

// A goalkeeper, four defenders, three midfielders and three forwards: 4-3-3.
// Ratings 70 + 80 + 70 + 70 + 80 + 70 + 80 + 70 + 70 + 80 + 70 = 810.
void give_plain_eleven(game::Game& g, data::ClubIndex club, uint8_t goalkeeper_status = data::kPicked) {
  // The players go into records 1 to 11 in this order, so slot n is record n + 1 and the striker
  // is record 10. With another goalkeeper status the keeper stays in the squad but no longer
  // counts, which takes his 70 off the sum: 740.
  test::give_squad(g, club, 1,
                   {{data::kGoalkeeper, goalkeeper_status}, {data::kLeftBack}, {data::kCentreDefender},
                    {data::kCentreDefender}, {data::kRightBack}, {data::kLeftMidfield}, {data::kCentreMidfield},
                    {data::kRightMidfield}, {data::kLeftWing}, {data::kStriker}, {data::kRightWing}});
}

TEST_F(TeamRating, OnlyPickedPlayersCountAndTheListEndsAtItsFirstGap) {
  give_plain_eleven(g(), kClub);
  EXPECT_EQ(squad::team_rating(g(), kClub), 810);
  // Strength is the rating divided by eleven and rounded down: 810 / 11 = 73.
  EXPECT_EQ(squad::team_strength(g(), kClub), 810 / 11);
  // Each status other than picked takes away exactly the striker's 80, so 810 falls to 730.
  for (uint8_t status : {data::kAvailable, data::kReserved, data::kInjured, data::kSuspended}) {
    g().world.record(data::RecordNumber(10)).status() = status;  // the striker
    EXPECT_EQ(squad::team_rating(g(), kClub), 730) << int{status};
  }
  // The striker is picked again first, so that the next result depends on the gap alone.
  g().world.record(data::RecordNumber(10)).status() = data::kPicked;
  // Slots 4 to 10 still hold picked players after the gap, yet none of them counts; slots 0 to 2
  // give 70 + 80 + 70 = 220.
  g().world.club(kClub).set_player(3, data::kNoPlayer);  // the list ends after the first defender
  EXPECT_EQ(squad::team_rating(g(), kClub), 70 + 80 + 70);
}

TEST_F(TeamRating, ClubsWithNobodyPickedRateNothing) {
  EXPECT_EQ(squad::team_rating(g(), data::ClubIndex(30)), 0);  // a European club has no players
  // Both players have a position that would rate above zero, so the 0 comes from their status.
  test::give_squad(g(), kClub, 1, {{data::kStriker, data::kAvailable}, {data::kGoalkeeper, data::kInjured}});
  EXPECT_EQ(squad::team_rating(g(), kClub), 0);
  EXPECT_EQ(squad::team_strength(g(), kClub), 0);
}

TEST_F(TeamRating, TheRatingStopsAt1100AndTheStrengthAt100) {
  // Eleven centre midfielders of 127 everywhere: 11 x 137 = 1507.
  const auto star = [](PlayerRecord& p) { p.tackling() = p.heading() = p.shooting() = p.control() = p.speed() = 127; };
  // All five values at 127, the largest signed byte, give a base of (508 / 4 + 127) / 2 = 127, and
  // the position adds 10. One more would turn the values negative.
  test::give_squad(g(), kClub, 1, std::vector<PlayerTemplate>(11, PlayerTemplate{data::kCentreMidfield, data::kPicked, star}));
  EXPECT_EQ(squad::team_rating(g(), kClub), 1100);
  // The strength follows from the limited rating, 1100 / 11 = 100; the raw sum would give 1507 /
  // 11 = 137.
  EXPECT_EQ(squad::team_strength(g(), kClub), 100);
}

// A row for the managed club with the plain 4-3-3 eleven: its place in the league, the formation
// it has set, and the rating that should result.
struct ManagedCase {
  const char* what;
  int league_position;
  uint8_t formation;
  int rating;
};

TEST_F(TeamRating, TheManagedClubPaysForAMissingKeeperAndAShapeUnlikeItsFormation) {
  // A wrong number of defenders costs 200, of midfielders 100 and of forwards 50. Each is a flat
  // charge, whichever way and however far the number is off: 4-5-1 wants two more midfielders and
  // two fewer forwards and still costs 150. Places 1 to 3 are exempt, and the row in fourth place
  // shows the first one that pays.
  const ManagedCase cases[] = {
      {"4-3-3 fits", 10, 1, 810},
      {"4-2-4: one midfielder too many, one forward too few", 10, 0, 810 - 100 - 50},
      {"4-4-2", 10, 2, 810 - 100 - 50},
      {"5-3-2", 10, 3, 810 - 200 - 50},
      {"5-4-1", 4, 4, 810 - 200 - 100 - 50},
      {"4-5-1", 20, 5, 810 - 100 - 50},
      {"third place may play any shape", 3, 3, 810},
      {"so may the leaders", 1, 4, 810},
  };
  // Given once for all cases, because the loop changes the club's place and formation but not its
  // players.
  give_plain_eleven(g(), kManaged);
  for (const ManagedCase& c : cases) {
    g().world.club(kManaged).league_position() = static_cast<uint16_t>(c.league_position);
    g().world.club(kManaged).formation() = c.formation;
    EXPECT_EQ(squad::team_rating(g(), kManaged), c.rating) << c.what;
  }
  // Another club pays for neither.
  give_plain_eleven(g(), kClub, data::kAvailable);
  g().world.club(kClub).league_position() = 10;
  g().world.club(kClub).formation() = 3;
  EXPECT_EQ(squad::team_rating(g(), kClub), 740);
}

TEST_F(TeamRating, TheKeeperPenaltyIsThreeHundredAndASecondKeeperDoesNotHelp) {
  // Second place keeps the formation out of the sums, so the 300 for the keeper is measured by
  // itself.
  g().world.club(kManaged).league_position() = 2;  // no formation penalty
  g().world.club(kManaged).formation() = 1;
  give_plain_eleven(g(), kManaged, data::kAvailable);
  EXPECT_EQ(squad::team_rating(g(), kManaged), 740 - 300);
  // The penalty carries over into the strength: 440 / 11 = 40.
  EXPECT_EQ(squad::team_strength(g(), kManaged), 440 / 11);
  // Two goalkeepers instead of the striker: 800, the flag is still only 1; in tenth
  // place the two forwards cost 50.
  test::give_squad(g(), kManaged, 1,
                   {{data::kGoalkeeper}, {data::kGoalkeeper}, {data::kLeftBack}, {data::kCentreDefender},
                    {data::kCentreDefender}, {data::kRightBack}, {data::kLeftMidfield}, {data::kCentreMidfield},
                    {data::kRightMidfield}, {data::kLeftWing}, {data::kRightWing}});
  // 810 less the striker's 80 plus a second keeper's 70 makes 800. Second place still lets the
  // shape pass, although there are only two forwards.
  EXPECT_EQ(squad::team_rating(g(), kManaged), 800);
  // In tenth place the same players pay for their shape. Four defenders and three midfielders fit
  // formation 1, so the one charge is 50 for the forwards.
  g().world.club(kManaged).league_position() = 10;
  EXPECT_EQ(squad::team_rating(g(), kManaged), 750);
}

TEST_F(TeamRating, PenaltiesBelowZeroGiveZero) {
  // A lone striker in tenth place: 80 - 300 - 200 - 100 - 50.
  g().world.club(kManaged).league_position() = 10;
  // The sum comes to -570, which must end as 0 and not wrap round to a large unsigned number.
  test::give_squad(g(), kManaged, 1, {{data::kStriker}});
  EXPECT_EQ(squad::team_rating(g(), kManaged), 0);
  // The managed club is the one managed_club_record names.
  test::make_managed(g(), kClub);
  EXPECT_EQ(squad::team_rating(g(), kManaged), 80);
}

}  // namespace
