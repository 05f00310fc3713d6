// Click zones, the line picker, the keyboard interrupt routine and the pointer.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "shell/ask.h"
#include "shell/input.h"
#include "shell/screens.h"
#include "shell/startup.h"
#include "support/test_rig.h"
#include "text/layout.h"
#include "display/display.h"
#include "display/ega/ega_pages.h"

namespace {

int zone_of_click(const std::string& script) {
  test::TestRig rig(script);
  test::take_over_input(rig.game());
  return shell::wait_for_zone(rig.game(), shell::kHeaderZones).zone;
}

TEST(Zones, EdgesAreInsideAndGapsBetweenButtonsAreNot) {
  struct Case {
    const char* script;
    int zone;
  } cases[] = {
      {"click 61 22\n", 1},                  // bottom-right corner of button 1
      {"click 2 13\n", 1},                   // top-left corner
      {"click 62 15\nclick 63 15\nclick 64 15\n", 2},  // the gap selects nothing; 64 is button 2
      {"click 309 22\n", 5},
      {"click 319 10\n", 0},                 // the top bar's corner
      {"click 100 11\nclick 100 12\nclick 250 13\n", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(zone_of_click(c.script), c.zone) << c.script;
}

TEST(Zones, AHeldButtonIsReleasedFirstAndDraggingSelectsTheFirstZoneEntered) {
  // The button is down over button 3 when the wait starts: its release is waited for.
  test::TestRig rig("move 150 17\nwait 3\nclick 150 17\nwait 3\nclick 30 17\nwait 10\n");
  test::take_over_input(rig.game());
  rig.machine().mouse().host_button(0, true);
  EXPECT_EQ(shell::wait_for_zone(rig.game(), shell::kHeaderZones).zone, 1);

  // Held down in the text area and moved up with the cursor key: button 4 is the
  // first zone the pointer meets on its way to the top bar.
  EXPECT_EQ(zone_of_click("move 200 100\nwait 2\ndown SPACE\ndown UP\nwait 100\n"), 4);
}

// The retraces a zone wait on `adapter` lets pass until it ends on a click, and the zone.
struct ZoneWaitRun {
  uint64_t retraces;
  int zone;
};
ZoneWaitRun wait_for_the_click(pc::Adapter adapter, uint8_t more_flags) {
  test::TestRig rig(adapter, "wait 30\nclick 30 17\nwait 1000\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  g.world.system_flags() |= more_flags;
  const int zone = shell::wait_for_zone(g, shell::kHeaderZones).zone;
  return {rig.machine().retraces(), zone};
}

// A frame passes at every poll of a zone wait, whatever system_flags say, on both
// displays: with the match's bit set (as a game file may bring it) the host still
// runs and the click is seen in the same frame. The CGA once let no frame pass with
// that bit, and the wait spun for ever; each run is apart, under an alarm, for that.
TEST(ZoneWaitDeathTest, EveryPollLetsAFramePassOnBothDisplaysWhateverTheFlags) {
  for (const pc::Adapter adapter : {pc::Adapter::Ega, pc::Adapter::Cga}) {
    for (const uint8_t flags : {uint8_t{0}, data::kMatchRunning, data::kTextEntryWaiting}) {
      EXPECT_EXIT(
          {
            alarm(5);
            const ZoneWaitRun run = wait_for_the_click(adapter, flags);
            // The button goes down at the 31st retrace; the poll after it sees it, and
            // its frame passes before the zone is chosen.
            std::cerr << run.retraces << " retraces, zone " << run.zone;
            std::exit(run.retraces == 32 && run.zone == 1 ? 0 : 1);
          },
          ::testing::ExitedWithCode(0), "")
          << (adapter == pc::Adapter::Cga ? "CGA" : "EGA") << ", flags " << int{flags};
    }
  }
}

TEST(Zones, LinePickerIgnoresLinesOutsideItsRun) {
  test::TestRig rig("line 5\nline 7\n");
  test::take_over_input(rig.game());
  const shell::LineClick click = shell::wait_for_line(rig.game(), 6, 3);
  EXPECT_EQ(click.index, 1);  // line 5 was ignored, line 7 is the second of the run
  EXPECT_EQ(click.x, 160);
}

TEST(Zones, AnAnswerIsChosenOnlyOnItsOwnLine) {
  // Answers on rows 69 and 87 stand on lines 6 and 8; line 7 between them and line 10 are no answer.
  test::TestRig rig("line 10\nline 7\nline 6\nline 7\nline 8\n");
  test::take_over_input(rig.game());
  const shell::Answer answers[] = {{"YES", 69}, {"NO", 87, 10}};
  EXPECT_EQ(shell::ask(rig.game(), answers), 0);
  EXPECT_EQ(shell::ask(rig.game(), answers), 1);
  EXPECT_TRUE(rig.page_shows(display::ega::kCompositionPage, "YES"));
  EXPECT_TRUE(rig.page_shows(display::ega::kCompositionPage, "NO"));
}

TEST(Pointer, CursorKeysMoveTwoPixelsAndWinOverTheMouse) {
  test::TestRig rig("down RIGHT\ndown DOWN\nwait 100\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  // Polls as a zone wait makes them, each followed by its frame.
  const auto poll = [&g] {
    const shell::PointerPoll polled = shell::poll_pointer(g);
    display::next_frame(g);
    return polled;
  };
  poll();  // the mouse's place; cursor right arrives in its frame
  const shell::PointerPoll first = poll();  // cursor down arrives in its frame
  const shell::PointerPoll p = poll();
  EXPECT_EQ(p.x, first.x + 2);
  EXPECT_EQ(p.y, first.y + 2);
  EXPECT_EQ(rig.machine().mouse().read().x, p.x);  // the mouse follows the keyed position

  g.input.pointer_x = 308;
  g.input.pointer_y = 183;
  const shell::PointerPoll edge = poll();
  EXPECT_EQ(edge.x, 308);
  EXPECT_EQ(edge.y, 183);
}

TEST(Pointer, WithoutAMouseAnIdlePollShowsTheMenuAsDrawnAndMovesNothing) {
  test::TestRig rig("wait 10\n", 2, false);
  game::Game& g = rig.game();
  test::take_over_input(g);
  text::print_centred(g, 60, "DRAWN");
  const uint64_t before = rig.machine().retraces();
  const shell::PointerPoll p = shell::poll_pointer(g);
  EXPECT_EQ(p.buttons, 0);
  EXPECT_EQ(p.x, g.input.pointer_x);
  EXPECT_EQ(p.y, g.input.pointer_y);
  EXPECT_EQ(rig.machine().retraces(), before);  // the poll lets no frame pass: its caller does
  // What the menu drew is on the screen at once, not only after a key is held.
  EXPECT_TRUE(test::find_text(rig.shown(), g, "DRAWN"));
}

TEST(Keyboard, KeyTableSetsAndClearsBitsAndChangesTheKickLength) {
  test::TestRig rig("down SPACE\ndown ESC\ndown UP\nwait 3\nup ENTER\nup UP\nwait 2\n"
                    "key KP_MINUS\nkey KP_MINUS\nkey KP_PLUS\nwait 100\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  g.kick_length[0] = 4;
  for (int i = 0; i < 3; ++i) g.pc.wait_vertical_retrace();
  EXPECT_EQ(g.input.key_state, shell::kFirstButton | shell::kSecondButton | shell::kCursorUp);
  for (int i = 0; i < 2; ++i) g.pc.wait_vertical_retrace();
  EXPECT_EQ(g.input.key_state, shell::kSecondButton);  // Enter's release clears Space's bit too
  EXPECT_EQ(g.input.scan_code, 0xC8);
  for (int i = 0; i < 12; ++i) g.pc.wait_vertical_retrace();
  EXPECT_EQ(g.kick_length[0], 2);  // 4 - 2 - 2 = 0 on the way, then + 2

  g.kick_length[0] = 1;
  g.pc.keyboard().press(0x4A, false);
  g.pc.wait_vertical_retrace();
  EXPECT_EQ(g.kick_length[0], 2);  // below zero becomes 2
  g.kick_length[0] = 97;
  g.pc.keyboard().press(0x4E, false);
  g.pc.wait_vertical_retrace();
  EXPECT_EQ(g.kick_length[0], 98);
}

TEST(Startup, NoDisketteDriveGivesTheFatalMessageWithoutAModeChange) {
  test::TestRig rig("", 0);
  EXPECT_THROW(shell::start_up(rig.game()), pc::Terminated);
  EXPECT_EQ(rig.machine().video_mode(), 0x03);
}

TEST(Startup, DriveLettersFollowTheStartingDrive) {
  test::TestRig rig("wait 1000\n");
  rig.machine().dos().select_disk(1);
  shell::start_up(rig.game());
  EXPECT_EQ(rig.game().startup.insert_disk_text, "INSERT DISK INTO DRIVE B:");
  EXPECT_EQ(rig.game().startup.change_drive_text, "CHANGE DRIVE TO A:");
  EXPECT_EQ(rig.game().startup.two_drives, 1);
  EXPECT_EQ(rig.machine().video_mode(), 0x0D);
}

}  // namespace
