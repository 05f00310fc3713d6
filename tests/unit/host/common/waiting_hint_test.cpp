// The waiting hint: it comes once the same wait has lasted half a second, never for a
// wait that keeps breaking off, and goes as soon as play goes on.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/common/waiting_hint.h"

namespace {

using host::WaitingHint;
using session::Wait;
constexpr int kDue = WaitingHint::kFramesBeforeShown;

// Retraces of `wait`; whether the hint changed at any of them.
bool hold(WaitingHint& hint, Wait wait, int retraces) {
  bool changed = false;
  for (int r = 0; r < retraces; ++r) changed |= hint.update(wait);
  return changed;
}

TEST(WaitingHint, ComesOnceTheSameWaitHasLastedItsFramesAndGoesAtOnce) {
  for (const Wait wait : {Wait::GoalKick, Wait::KickOff, Wait::LooseBall}) {
    SCOPED_TRACE(static_cast<int>(wait));
    WaitingHint hint;
    EXPECT_FALSE(hold(hint, Wait::Nothing, 100));
    EXPECT_EQ(hint.text(), "");
    // The retrace the wait is first seen, and kDue - 1 more: not yet.
    EXPECT_FALSE(hold(hint, wait, kDue));
    EXPECT_EQ(hint.text(), "");
    // It has lasted kDue retraces: shown, and told once.
    EXPECT_TRUE(hint.update(wait));
    EXPECT_EQ(hint.text(), host::waiting_text(wait));
    EXPECT_FALSE(hold(hint, wait, 500));
    EXPECT_EQ(hint.text(), host::waiting_text(wait));
    // Play goes on: gone at the first retrace.
    EXPECT_TRUE(hint.update(Wait::Nothing));
    EXPECT_EQ(hint.text(), "");
    // And a new wait counts from its own start.
    EXPECT_FALSE(hold(hint, wait, kDue));
    EXPECT_TRUE(hint.update(wait));
  }
}

TEST(WaitingHint, AWaitThatKeepsBreakingOffNeverShows) {
  WaitingHint hint;
  for (int round = 0; round < 50; ++round) {
    EXPECT_FALSE(hold(hint, Wait::LooseBall, kDue - round % 3));
    EXPECT_FALSE(hint.update(Wait::Nothing));
  }
  // Nor waits that follow each other without play between, each too short.
  for (int round = 0; round < 50; ++round) {
    EXPECT_FALSE(hold(hint, round % 2 ? Wait::GoalKick : Wait::KickOff, kDue));
  }
  EXPECT_EQ(hint.text(), "");
}

TEST(WaitingHint, AnotherWaitStraightAfterKeepsTheOldHintUntilItsOwnIsDue) {
  WaitingHint hint;
  hold(hint, Wait::GoalKick, kDue + 1);
  ASSERT_EQ(hint.text(), host::waiting_text(Wait::GoalKick));
  EXPECT_FALSE(hold(hint, Wait::LooseBall, kDue));
  EXPECT_EQ(hint.text(), host::waiting_text(Wait::GoalKick));
  EXPECT_TRUE(hint.update(Wait::LooseBall));
  EXPECT_EQ(hint.text(), host::waiting_text(Wait::LooseBall));
}

TEST(WaitingHint, EachWaitHasATextOfItsOwnAndNothingHasNone) {
  std::set<std::string> texts;
  for (const Wait wait : {Wait::GoalKick, Wait::KickOff, Wait::LooseBall}) {
    const std::string text(host::waiting_text(wait));
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.find("click a player"), std::string::npos) << text;  // what the player is to do
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 3u);
  EXPECT_EQ(host::waiting_text(Wait::Nothing), "");
}

}  // namespace
