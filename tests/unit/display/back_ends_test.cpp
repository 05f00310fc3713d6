// The back-end each adapter is given: one of its own, drawing in the graphics mode its
// adapter's description names (the mode the window opens for).

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "display/back_end.h"
#include "display/display.h"
#include "pc/adapter_description.h"
#include "support/test_rig.h"

namespace {

TEST(BackEnds, EachAdapterHasABackEndOfItsOwnThatDrawsInItsGraphicsMode) {
  std::set<const display::BackEnd*> back_ends;
  for (const pc::AdapterDescription& d : pc::kAdapters) {
    const std::string what(d.name);
    test::TestRig rig(d.adapter, "wait 100000\n");
    game::Game& g = rig.game();
    ASSERT_NE(g.display.back_end, nullptr) << what;
    EXPECT_TRUE(back_ends.insert(g.display.back_end).second) << what << " shares a back-end";
    display::load_files(g);
    EXPECT_EQ(int{rig.machine().video_mode()}, int{d.graphics_mode}) << what;
  }
}

}  // namespace
