// The match on the CGA: the pitch on the screen at entry, each frame built in the
// buffer of pitch rows and copied up, sprites cut off at the buffer's edges, the
// kick-length marker drawn straight onto the screen, text printed there, and the
// menus back at the end.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "display/cga/cga_draw.h"
#include "display/display.h"
#include "display/match_frame.h"
#include "match/match.h"
#include "match/match_draw.h"
#include "support/cga_screen.h"
#include "support/host_spy.h"
#include "support/match_rig.h"

namespace {

using match_test::MatchRig;
using test::cga::kMemorySize;
using test::cga::row_start;
using test::cga::same_memory;
constexpr auto kCga = pc::Adapter::Cga;
constexpr int kBufferRows = 17 + 106 + 15;

std::vector<uint8_t> screen(const game::Game& g) { return test::cga_memory(g); }

// The pitch's rows 0-105 in place of the screen's.
std::vector<uint8_t> with_pitch_rows(std::vector<uint8_t> memory, const std::vector<uint8_t>& pitch) {
  for (int y = 0; y < 106; ++y) std::copy_n(&pitch[static_cast<std::size_t>(80 * y)], 80, &memory[row_start(y)]);
  return memory;
}

// The end of a frame as run_frame makes it: the marker, the clock's rule, then the
// frame shown and let pass.
void end_frame(game::Game& g) {
  match::draw_kick_marker(g);
  match::tick_clock(g);
  display::show_match_frame(g);
  display::next_frame(g);
}

class CgaMatch : public ::testing::Test {
 protected:
  CgaMatch() : r_(true, 1, kCga) {}
  game::Game& g() { return r_.g(); }
  // The marker as the screen holds it on row y: its two bytes from byte column `column`.
  std::array<uint8_t, 2> pair_at(int y, int column) { return {test::cga_byte(g(), y, column), test::cga_byte(g(), y, column + 1)}; }
  MatchRig r_;
};

TEST_F(CgaMatch, EntryPutsUpTheWholePitchAndAFrameRebuildsRows0To105Only) {
  g().display.cga.pitch = test::cga::mixed_bytes(30, 16000);
  match::match_setup(g(), r_.record());
  const std::vector<uint8_t> entered = screen(g());
  // Where nothing is printed the pitch shows: the rows above the score line and below the team sheet.
  for (int y : {0, 1, 57, 105, 106, 192, 199}) {
    ASSERT_TRUE(std::equal(&entered[row_start(y)], &entered[row_start(y)] + 80, &g().display.cga.pitch[static_cast<std::size_t>(80 * y)])) << y;
  }
  EXPECT_EQ(r_.pitch_text(0, 107, 10), "MANAGED FC");
  end_frame(g());  // the first frame puts the marker up

  // A frame: the pitch rows with a sprite, to the screen; the rows below as they were.
  test::cga::put_frame(g(), 9, 31);
  display::cga::make_shifted_sets(g());
  const std::vector<uint8_t> before = screen(g());
  test::HostSpy spy(r_.rig());
  std::vector<std::vector<uint8_t>> at_retrace;
  spy.on_retrace = [&] { at_retrace.push_back(screen(g())); };
  match::frame_start(g());
  display::draw_match_sprite(g(), 9, 101, 50);
  end_frame(g());
  const uint8_t* frame = &g().display.sprites[9 * test::cga::kFrameSize];
  // The sprite covers screen rows y - 17 to y - 2.
  const std::vector<uint8_t> expected = test::cga::with_frame(with_pitch_rows(before, g().display.cga.pitch), frame, 101, 33);
  EXPECT_TRUE(same_memory(screen(g()), expected));
  // One retrace, once the frame is on the screen.
  ASSERT_EQ(at_retrace.size(), 1u);
  EXPECT_TRUE(same_memory(at_retrace[0], expected));
}

TEST_F(CgaMatch, ASpriteIsCutOffAtTheBuffersRightEdgeAndItsLastRow) {
  ASSERT_EQ(g().display.cga.match_frame.size(), static_cast<std::size_t>(kBufferRows * 80));
  // Four sets of their own, so that the one drawn from shows.
  for (std::size_t i = 0; i < g().display.sprites.size(); ++i) g().display.sprites[i] = test::cga::mixed(32, i);
  struct Case {
    int x, y;
  };
  for (const Case& c : {Case{100, 50}, Case{1, 40}, Case{306, 60}, Case{310, 60}, Case{317, 61}, Case{319, 62}, Case{320, 63},
                        Case{150, 1}, Case{150, 122}, Case{150, 123}, Case{151, 137}, Case{152, 138}}) {
    const std::vector<uint8_t> before = test::cga::mixed_bytes(33, static_cast<std::size_t>(kBufferRows * 80));
    g().display.cga.match_frame = before;
    display::draw_match_sprite(g(), 12, static_cast<uint16_t>(c.x), c.y);
    std::vector<uint8_t> expected = before;
    const uint8_t* frame = &g().display.sprites[static_cast<std::size_t>(c.x % 4) * test::cga::kSetSize + 12 * test::cga::kFrameSize];
    for (int r = 0; r < 16; ++r) {
      const int row = c.y + r;  // buffer row: screen row y - 17 + r, 17 spare rows above
      if (row >= kBufferRows) break;
      for (int b = 0; b < 4 && c.x / 4 + b < 80; ++b) {
        uint8_t& byte = expected[static_cast<std::size_t>(80 * row + c.x / 4 + b)];
        byte = static_cast<uint8_t>((byte & frame[4 * r + b]) | frame[64 + 4 * r + b]);
      }
    }
    EXPECT_TRUE(g().display.cga.match_frame == expected) << c.x << "," << c.y;
  }
}

// The marker's byte pairs, by the marker's pixel x mod 4: the outer rows 184 and 191,
// the inner rows 185 and 190.
struct MarkerCase {
  uint8_t length;
  int column;  // byte column of x = 163 + v + v / 2
  std::array<uint8_t, 2> outer, inner;
};
constexpr MarkerCase kMarkerCases[] = {
    {6, 43, {0xAB, 0xFF}, {0xEF, 0xFF}},  // x = 172, x mod 4 = 0
    {4, 42, {0xEA, 0xFF}, {0xFB, 0xFF}},  // 169: 1
    {2, 41, {0xFA, 0xBF}, {0xFE, 0xFF}},  // 166: 2
    {3, 41, {0xFE, 0xAF}, {0xFF, 0xBF}},  // 167: 3
};
constexpr int kOuterRows[] = {184, 191};
constexpr int kInnerRows[] = {185, 190};
constexpr int kMarkerRows[] = {184, 185, 190, 191};

// The marker's rows under it filled with a ground that is not the marker's.
void put_ground(game::Game& g) {
  for (int y = 180; y < 196; ++y) {
    for (int column = 36; column < 80; ++column) g.pc.cga().write(static_cast<uint16_t>(row_start(y) + static_cast<std::size_t>(column)), 0x55);
  }
}

TEST(CgaKickMarker, EachPlaceInItsByteHasItsOwnPairOnTheOuterAndInnerRows) {
  for (const MarkerCase& c : kMarkerCases) {
    MatchRig r(true, 1, kCga);
    game::Game& g = r.g();
    put_ground(g);
    std::vector<uint8_t> expected = screen(g);
    // The first frame wipes where the marker stood (length 2, bytes 41-42) and draws it anew.
    for (int y : kMarkerRows) expected[row_start(y) + 41] = expected[row_start(y) + 42] = 0xFF;
    for (int y : kOuterRows) std::copy(c.outer.begin(), c.outer.end(), &expected[row_start(y) + static_cast<std::size_t>(c.column)]);
    for (int y : kInnerRows) std::copy(c.inner.begin(), c.inner.end(), &expected[row_start(y) + static_cast<std::size_t>(c.column)]);
    expected = with_pitch_rows(expected, g.display.cga.pitch);
    g.kick_length[match::kManagedSide] = c.length;
    match::frame_start(g);
    end_frame(g);
    EXPECT_TRUE(same_memory(screen(g), expected)) << "length " << int{c.length};
  }
}

TEST_F(CgaMatch, TheOldMarkerIsWipedAnUnchangedLengthDrawsNothingAndAKickOffDrawsItAgain) {
  using Pair = std::array<uint8_t, 2>;
  put_ground(g());
  g().kick_length[match::kManagedSide] = 3;
  end_frame(g());
  EXPECT_EQ(pair_at(184, 41), (Pair{0xFE, 0xAF}));
  EXPECT_EQ(pair_at(185, 41), (Pair{0xFF, 0xBF}));

  // The same length: the marker is left as the screen has it.
  g().pc.cga().write(static_cast<uint16_t>(row_start(184) + 41), 0x00);
  const std::vector<uint8_t> same = screen(g());
  end_frame(g());
  EXPECT_TRUE(same_memory(screen(g()), same));

  // A new length: the old two bytes go to FFh on its four rows, then the new pair is drawn.
  g().kick_length[match::kManagedSide] = 6;
  end_frame(g());
  for (int y : kMarkerRows) {
    const bool outer = y == 184 || y == 191;
    EXPECT_EQ(pair_at(y, 41), (Pair{0xFF, 0xFF})) << y;
    EXPECT_EQ(pair_at(y, 43), outer ? (Pair{0xAB, 0xFF}) : (Pair{0xEF, 0xFF})) << y;
    EXPECT_EQ(test::cga_byte(g(), y, 45), 0x55) << y;
  }
  for (int y = 186; y < 190; ++y) EXPECT_EQ(pair_at(y, 41), (Pair{0x55, 0x55})) << y;

  // After a kick-off it is put up again even for the same length.
  g().pc.cga().write(static_cast<uint16_t>(row_start(191) + 43), 0x00);
  end_frame(g());
  EXPECT_EQ(test::cga_byte(g(), 191, 43), 0x00);
  match::set_state(g(), match::kKickOff);
  match::kick_off(g());
  g().kick_length[match::kManagedSide] = 6;  // the kick-off's own length put back
  end_frame(g());
  EXPECT_EQ(pair_at(191, 43), (Pair{0xAB, 0xFF}));
}

TEST_F(CgaMatch, TheLengthIsRaisedFromZeroToTwoAndHeldAt98) {
  struct Case {
    uint8_t in, out;
    int column;
    std::array<uint8_t, 2> outer;
  };
  for (const Case& c : {Case{0, 2, 41, {0xFA, 0xBF}}, Case{97, 97, 77, {0xAB, 0xFF}}, Case{98, 98, 77, {0xFA, 0xBF}},
                        Case{99, 98, 77, {0xFA, 0xBF}}, Case{200, 98, 77, {0xFA, 0xBF}}}) {
    put_ground(g());
    match::reset_kick_marker(g());
    g().kick_length[match::kManagedSide] = c.in;
    end_frame(g());
    EXPECT_EQ(g().kick_length[match::kManagedSide], c.out) << int{c.in};
    EXPECT_EQ(pair_at(184, c.column), c.outer) << int{c.in};
    EXPECT_EQ(pair_at(191, c.column), c.outer) << int{c.in};
  }
}

TEST_F(CgaMatch, TheScoreTheClockAndTheTeamSheetArePrintedStraightOntoTheScreen) {
  const auto name = [&](int i) { return g().world.player(g().match.team_sheet[static_cast<std::size_t>(i)]).name_text(); };
  EXPECT_EQ(r_.pitch_text(0, 107, 12), "MANAGED FC  ");
  EXPECT_EQ(r_.pitch_text(120, 107, 1), "0");
  EXPECT_EQ(r_.pitch_text(208, 107, 12), "VISITORS    ");
  EXPECT_EQ(r_.pitch_text(24, 118, 12), name(0));
  EXPECT_EQ(r_.pitch_text(184, 151, 12), name(10));
  EXPECT_EQ(r_.pitch_text(184, 173, 3), "SUB");
  // A goal, and a minute of play.
  r_.freeze_in_play(300, 56);
  match::check_ball_out(g());
  EXPECT_EQ(r_.pitch_text(120, 107, 1), "1");
  ASSERT_EQ(r_.frames_until_not(match::kKickOff, 5000), 158 + 2);  // the opponent's goalkeeper walks farthest
  while (g().match.game_minute == 0) match::run_frame(g());
  EXPECT_EQ(r_.pitch_text(152, 107, 2), "1 ");
  // The next game's entry puts the pitch up over the old clock.
  g().match.game_minute = 91;
  match::draw_clock(g());
  EXPECT_EQ(r_.pitch_text(152, 107, 2), "91");
  match::match_setup(g(), r_.record());
  EXPECT_EQ(r_.pitch_text(152, 107, 2), "0 ");
}

TEST_F(CgaMatch, AWholeGameRunsToFullTimeAndTheMenusComeBackWithHeaderStrip1) {
  g().display.cga.pitch = test::cga::mixed_bytes(34, 16000);
  g().display.picture = test::cga::mixed_bytes(35, kMemorySize);
  g().display.graphics = test::cga::mixed_bytes(36, 13086);
  for (std::size_t i = 0; i < g().display.sprites.size(); ++i) g().display.sprites[i] = test::cga::mixed(37, i);
  data::MatchRecord record = r_.record();
  match::match_view(g(), record);
  EXPECT_EQ(g().match.game_minute, 91);  // full time holds minute 90; the game ends as 91 begins
  const uint8_t home = record.home_goals, away = record.away_goals;
  EXPECT_EQ(record.result, home > away ? 1 : home == away ? 2 : 3);
  EXPECT_FALSE(g().world.system_flags() & data::kMatchRunning);
  std::vector<uint8_t> expected = g().display.picture;
  for (int r = 0; r < 10; ++r) std::copy_n(&g().display.graphics[static_cast<std::size_t>(780 + 78 * r)], 78, &expected[row_start(13 + r)]);
  EXPECT_TRUE(same_memory(screen(g()), expected));
}

}  // namespace
