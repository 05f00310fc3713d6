// The match view's set-up, goal and out-of-play tests, clock, pointer and result.

#include <gtest/gtest.h>

#include "data/world.h"
#include "match/match.h"
#include "match/pointer.h"
#include "match/match_draw.h"
#include "match/movement.h"
#include "support/host_spy.h"
#include "support/match_rig.h"
#include "display/ega/ega_pages.h"

namespace {

using match_test::MatchRig;

TEST(MatchSetup, TheSheetIsTheFirstElevenPickedInPositionOrderAndTheScoreLineIsPrinted) {
  MatchRig r;
  // Records 2-12 are the eleven picked; record 1 is not picked, record 13 comes twelfth.
  uint8_t last = 0;
  std::set<data::PlayerRef> refs;
  for (const data::PlayerRef ref : r.m().team_sheet) {
    const data::PlayerRecord p = r.g().world.player(ref);
    EXPECT_GE(p.position(), last);
    last = p.position();
    refs.insert(ref);
  }
  EXPECT_EQ(refs.size(), 11u);
  EXPECT_FALSE(refs.count(data::ref_of(data::RecordNumber(1))));
  EXPECT_FALSE(refs.count(data::ref_of(data::RecordNumber(13))));
  EXPECT_EQ(r.g().world.player(r.m().team_sheet[0]).position(), data::kGoalkeeper);
  EXPECT_EQ(r.g().world.player(r.m().team_sheet[10]).position(), data::kRightWing);

  EXPECT_EQ(r.record().home_goals, 0);
  EXPECT_EQ(r.record().away_goals, 0);
  EXPECT_TRUE(r.g().world.system_flags() & data::kMatchRunning);
  EXPECT_EQ(r.m().state, match::kKickOff);
  EXPECT_EQ(r.pitch_text(0, 107, 12), "MANAGED FC  ");
  EXPECT_EQ(r.pitch_text(120, 107, 1), "0");
  EXPECT_EQ(r.pitch_text(152, 107, 2), "0 ");
  EXPECT_EQ(r.pitch_text(192, 107, 1), "0");
  EXPECT_EQ(r.pitch_text(208, 107, 12), "VISITORS    ");
  const auto name = [&](int i) { return r.g().world.player(r.m().team_sheet[static_cast<std::size_t>(i)]).name_text(); };
  EXPECT_EQ(r.pitch_text(24, 118, 12), name(0));
  EXPECT_EQ(r.pitch_text(24, 184, 12), name(6));
  EXPECT_EQ(r.pitch_text(184, 118, 12), name(7));
  EXPECT_EQ(r.pitch_text(184, 151, 12), name(10));
  EXPECT_EQ(r.pitch_text(184, 162, 3), "SUB");
  EXPECT_EQ(r.pitch_text(184, 173, 3), "SUB");
}

TEST(MatchSetup, TheClockCellsOfTheLastGameAreBlanked) {
  MatchRig r;
  r.m().game_minute = 91;
  match::draw_clock(r.g());
  EXPECT_EQ(r.pitch_text(152, 107, 2), "91");
  match::match_setup(r.g(), r.record());
  EXPECT_EQ(r.pitch_text(152, 107, 2), "0 ");
}

struct OutCase {
  int x, y;
  uint8_t last_touch;
  uint16_t state;  // match_state after the test
  int home_goals, away_goals;
};

TEST(MatchOut, TouchlinesFirstThenTheSlantedGoalLinesAndTheGoalMouths) {
  const OutCase cases[] = {
      {150, 12, 0, match::kPlay, 0, 0},                 // in play
      {150, 11, 0, match::kThrowInToOpponent, 0, 0},    // far touchline
      {150, 106, 1, match::kThrowInToManaged, 0, 0},    // near touchline
      {5, 11, 0, match::kThrowInToOpponent, 0, 0},      // a corner of the pitch: a throw-in
      {20, 16, 0, match::kCornerToOpponent, 0, 0},      // (116 - 16) / 5 = 20: over
      {20, 17, 0, match::kPlay, 0, 0},                  // (116 - 17) / 5 = 19: not yet
      {19, 17, 1, match::kGoalKickToManaged, 0, 0},
      {21, 12, 0, match::kPlay, 0, 0},                  // never beyond x 20
      {12, 49, 0, match::kKickOff, 0, 1},               // the left goal: the opponent scores
      {10, 64, 1, match::kKickOff, 0, 1},               // (116 - 64) / 5 = 10
      {10, 65, 1, match::kGoalKickToManaged, 0, 0},
      {12, 64, 1, match::kPlay, 0, 0},
      {290, 12, 0, match::kGoalKickToOpponent, 0, 0},   // (12 + 1439) / 5 = 290
      {290, 20, 0, match::kPlay, 0, 0},                 // 291 needed
      {309, 105, 1, match::kCornerToManaged, 0, 0},
      {300, 49, 1, match::kKickOff, 1, 0},              // the right goal: the managed club scores
      {300, 48, 1, match::kCornerToManaged, 0, 0},
  };
  for (const OutCase& c : cases) {
    MatchRig r;
    r.freeze_in_play(c.x, c.y);
    r.m().last_touch_side = c.last_touch;
    match::check_ball_out(r.g());
    EXPECT_EQ(r.m().state, c.state) << c.x << "," << c.y;
    EXPECT_EQ(r.m().last_ball_x, c.x);
    EXPECT_EQ(r.m().last_ball_y, c.y);
    EXPECT_EQ(r.record().home_goals, c.home_goals) << c.x << "," << c.y;
    EXPECT_EQ(r.record().away_goals, c.away_goals) << c.x << "," << c.y;
    if (c.state == match::kKickOff) {
      EXPECT_EQ(r.ball().y, 0);
      // The side that conceded kicks off; the score line shows the goal.
      EXPECT_EQ(r.m().last_touch_side, c.home_goals ? match::kOpponentSide : match::kManagedSide);
      EXPECT_EQ(r.pitch_text(c.home_goals ? 120 : 192, 107, 1), "1");
    }
  }
  // Nothing is tested outside play.
  MatchRig r;
  r.freeze_in_play(150, 5);
  match::set_state(r.g(), match::kCornerToManaged);
  match::check_ball_out(r.g());
  EXPECT_EQ(r.m().state, match::kCornerToManaged);
}

TEST(MatchOut, AwayFromHomeTheManagedClubStillAttacksToTheRightAndTheCodeIsFromTheHomeSide) {
  MatchRig r(false);
  r.freeze_in_play(300, 56);
  match::check_ball_out(r.g());
  EXPECT_EQ(r.record().away_goals, 1);
  EXPECT_EQ(r.pitch_text(0, 107, 8), "VISITORS");
  EXPECT_EQ(r.pitch_text(208, 107, 10), "MANAGED FC");
  match::match_exit(r.g());
  EXPECT_EQ(r.record().result, 3);  // an away win
  EXPECT_FALSE(r.g().world.system_flags() & data::kMatchRunning);
  EXPECT_EQ(r.g().display.draw_page, display::ega::kCompositionPage);
  EXPECT_EQ(r.g().pc.ega().start_address(), display::ega::kDisplayPage0);

  struct Result {
    bool home;
    uint8_t ours, theirs, code;
  };
  for (const Result& c : {Result{true, 2, 1, 1}, Result{true, 0, 1, 3}, Result{false, 1, 3, 1}, Result{true, 2, 2, 2},
                          Result{false, 2, 2, 2}}) {
    MatchRig q(c.home);
    match::managed_goals(q.g()) = c.ours;
    match::opponent_goals(q.g()) = c.theirs;
    match::match_exit(q.g());
    EXPECT_EQ(q.record().result, c.code) << c.home << " " << int(c.ours) << "-" << int(c.theirs);
  }
}

// The EGA's first display page, which held the last frame, goes up again only after one
// more frame, and the menus' background goes onto it once that frame has passed; the
// CGA puts the background up at once.
TEST(MatchExit, TheEgasLastFrameStaysUpOneFrameBeforeTheMenusTheCgaShowsThemAtOnce) {
  for (const pc::Adapter adapter : {pc::Adapter::Ega, pc::Adapter::Cga}) {
    const bool ega = adapter == pc::Adapter::Ega;
    MatchRig r(true, 1, adapter);
    // Two frames, so that the EGA's last one is on the page the menus come back to.
    match::run_frame(r.g());
    match::run_frame(r.g());
    if (ega) {
      ASSERT_EQ(r.g().pc.ega().start_address(), display::ega::kDisplayPage0);
    }
    const host::Picture last = r.rig().shown();
    // A background that differs from the match frame everywhere it is seen.
    std::fill(r.g().display.picture.begin(), r.g().display.picture.end(), uint8_t{0xFF});
    test::HostSpy spy(r.rig());
    std::vector<host::Picture> at_retrace;
    spy.on_retrace = [&] { at_retrace.push_back(r.rig().shown()); };
    match::match_exit(r.g());
    ASSERT_EQ(at_retrace.size(), ega ? 1u : 0u) << (ega ? "EGA" : "CGA");
    if (ega) {
      EXPECT_EQ(at_retrace[0], last);
    }
    EXPECT_NE(r.rig().shown(), last) << (ega ? "EGA" : "CGA");
  }
}

TEST(MatchClock, AMinuteIs54TicksShortOr180FullCountedOnTheLow8BitsAndStandsAtKickOff) {
  for (uint8_t length : {uint8_t{2}, uint8_t{0}}) {
    MatchRig r;
    r.g().season.watch_length = length;
    const int frames = r.frames_until_not(match::kKickOff, 5000);
    ASSERT_EQ(frames, 158 + 2);  // the opponent's goalkeeper's walk, whatever the length
    const uint8_t ticks = length == 2 ? 54 : 180;
    EXPECT_EQ(r.m().minute_ticks, ticks);
    EXPECT_EQ(r.m().game_minute, 0);
    const uint32_t start = r.g().pc.tick_count();
    EXPECT_EQ(r.m().minute_started_at, static_cast<uint16_t>(start));
    while (r.m().game_minute == 0) match::run_frame(r.g());
    EXPECT_EQ(r.g().pc.tick_count() - start, ticks);
    EXPECT_EQ(r.pitch_text(152, 107, 1), "1");
  }
  // Only the low 8 bits of the difference count: 300 ticks read as 44, short of 54.
  MatchRig r;
  r.freeze_in_play(150, 50);
  r.m().minute_started_at = static_cast<uint16_t>(r.g().pc.tick_count() - 300);
  match::tick_clock(r.g());
  EXPECT_EQ(r.m().game_minute, 0);
  r.m().minute_started_at = static_cast<uint16_t>(r.g().pc.tick_count() - 310);
  match::tick_clock(r.g());
  EXPECT_EQ(r.m().game_minute, 1);
  // Standing still in a kick-off walk.
  r.m().minute_started_at = static_cast<uint16_t>(r.g().pc.tick_count() - 100);
  match::set_state(r.g(), match::kKickOff | match::kPrepared);
  match::tick_clock(r.g());
  EXPECT_EQ(r.m().game_minute, 1);
}

TEST(MatchClock, HalfTimeOrdersAKickOffByTheOtherSideAndMinute90HoldsFullTimeUntil91) {
  MatchRig r;
  r.freeze_in_play(150, 50);
  r.m().kickoff_side = match::kManagedSide;
  r.m().game_minute = 45;
  match::apply_clock_rules(r.g());
  EXPECT_EQ(r.m().state, match::kKickOff);
  EXPECT_EQ(r.m().last_touch_side, match::kOpponentSide);
  EXPECT_EQ(r.m().half_time_done, 1);
  r.m().state = match::kPlay;
  match::apply_clock_rules(r.g());
  EXPECT_EQ(r.m().state, match::kPlay);  // once only

  // The walk-off starts afresh on every frame of minute 90, long after everyone is up.
  r.m().game_minute = 90;
  r.m().minute_started_at = static_cast<uint16_t>(r.g().pc.tick_count());
  int frames = 0;
  while (r.m().game_minute == 90) {
    ASSERT_TRUE(match::run_frame(r.g())) << frames;
    ASSERT_EQ(r.m().number(), match::kFullTime);
    ++frames;
  }
  // 54 ticks (2.966 s, 177.97 frames) counted from the tick the minute started on:
  // here the 179th frame is the first whose tick is 54 on.
  EXPECT_EQ(frames, 179);
  // Minute 91 ends the game on its first frame.
  EXPECT_FALSE(match::run_frame(r.g()));
  for (int n = match::kFirstManaged; n < match::kFirstManaged + match::kPlayerCount; ++n) {
    EXPECT_EQ(r.object(n).y, 0) << n;
  }
}

class MatchPointer : public ::testing::Test {
 protected:
  MatchPointer() {
    r.freeze_in_play(200, 60);
    MatchRig::place(r.managed(5), 100, 50);
    MatchRig::place(r.managed(6), 104, 52);  // boxes overlap: slot 5 comes first
  }
  void mouse(int x, int y, bool left = false, bool right = false) {
    r.g().pc.mouse().host_move(x, y);
    r.g().pc.mouse().host_button(0, left);
    r.g().pc.mouse().host_button(1, right);
    match::update_match_pointer(r.g());
  }
  void click(int x, int y) {
    mouse(x, y, true);
    mouse(x, y);
  }
  bool holding() { return r.m().pointer().flags & match::kHolding; }
  MatchRig r;
};

TEST_F(MatchPointer, AStandingPlayerIsPickedUpInHisBoxAndSentWithHisFirstStepAtOnce) {
  click(99, 50);  // left of every box
  EXPECT_FALSE(holding());
  click(108, 64);  // slot 5's box: x 100-108, y 50-64
  ASSERT_TRUE(holding());
  EXPECT_EQ(r.m().held_player, match::object_of(match::kManagedSide, 5));
  EXPECT_EQ(r.m().pointer().sequence, match::kHoldingSequence);
  // He stays held while the pointer moves and the button is held down.
  mouse(200, 90, true);
  for (int f = 0; f < 5; ++f) mouse(200, 90, true);
  EXPECT_EQ(r.managed(5).target_x, 200);
  EXPECT_FALSE(holding());
  EXPECT_EQ(r.managed(5).target_y, 88);
  EXPECT_EQ(r.managed(5).x, 101);  // the first step at once
  EXPECT_EQ(r.managed(5).y, 51);
  EXPECT_EQ(r.managed(5).frame, r.managed(5).sequence);
  EXPECT_EQ(r.m().pointer().sequence, match::kPointerSequence);
  // A running player cannot be picked up.
  click(101, 51);
  EXPECT_FALSE(holding());
}

TEST_F(MatchPointer, TheRightButtonDropsKickOffAndFullTimeIgnoreClicksAndThePointerIsClamped) {
  click(104, 52);
  ASSERT_TRUE(holding());
  mouse(150, 80, false, true);
  EXPECT_FALSE(holding());
  click(150, 80);
  EXPECT_TRUE(r.managed(5).standing());  // nobody was sent

  for (uint16_t state : {uint16_t{match::kKickOff | match::kPrepared}, uint16_t{match::kFullTime}}) {
    r.m().state = state;
    click(104, 52);
    EXPECT_FALSE(holding());
  }
  mouse(319, 0);
  EXPECT_EQ(r.m().pointer().x, 308);  // the poll stops at 308 already
  EXPECT_EQ(r.m().pointer().y, 10);
  mouse(0, 183);
  EXPECT_EQ(r.m().pointer().y, 116);
}

TEST(MatchKickLength, TheMarkerRaisesZeroToTwoCapsAt100AndStandsAt163PlusOneAndAHalfTimesTheLength) {
  MatchRig r;
  struct Case {
    uint8_t in, out;
    int x;
  };
  for (const Case& c : {Case{0, 2, 166}, Case{2, 2, 166}, Case{10, 10, 178}, Case{100, 100, 313}, Case{120, 100, 313}}) {
    r.g().kick_length[match::kManagedSide] = c.in;
    match::draw_kick_marker(r.g());
    EXPECT_EQ(r.g().kick_length[match::kManagedSide], c.out);
    EXPECT_EQ(r.object(match::kMarker).x, c.x);
  }
}

}  // namespace
