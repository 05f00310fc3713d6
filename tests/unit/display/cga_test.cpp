// The CGA back-end: the screen's rows and banks, the graphics file's pieces, the
// shifted sprite sets, the pointer over its saved background, the palette key, text
// at full resolution, the files and the order start-up loads and shows them.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "display/cga/cga_draw.h"
#include "display/display.h"
#include "display/files.h"
#include "roster/pickers.h"
#include "shell/input.h"
#include "shell/screens.h"
#include "program/start_up.h"
#include "squad/pick_list.h"
#include "support/cga_screen.h"
#include "support/host_spy.h"
#include "support/squad_fixture.h"
#include "support/test_rig.h"
#include "display/ega/ega_pages.h"
#include "text/layout.h"
#include "text/text_entry.h"

namespace {

using test::cga::kMemorySize;
using test::cga::row_start;
using test::cga::same_memory;
constexpr auto kCga = pc::Adapter::Cga;
constexpr auto kEga = pc::Adapter::Ega;
constexpr int kPointerFrame = 55;

std::vector<uint8_t> screen(const game::Game& g) { return test::cga_memory(g); }

std::vector<uint32_t> colours_of(const game::Game& g) {
  const auto colours = g.pc.display().palette();
  return {colours.begin(), colours.end()};
}

const std::vector<uint32_t> kPalette0 = {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55};  // light green, light red, yellow
const std::vector<uint32_t> kPalette1 = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};  // light cyan, light magenta, white

void put_file(test::TestRig& rig, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(rig.drives() / "A");
  std::ofstream out(rig.drives() / "A" / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Whether sets 1-3 of the sprite buffer are set 0 moved right by 1-3 pixels, worked out
// pixel by pixel: the pixels that enter on the left are 3 in the mask rows and 0 in
// the colour rows; the rightmost ones drop out. `where` names the first difference.
bool sets_follow_set_zero(const std::vector<uint8_t>& sprites, std::string& where) {
  using test::cga::kFrameSize;
  using test::cga::kSetSize;
  for (std::size_t s = 1; s < 4; ++s) {
    for (std::size_t f = 0; f < 57; ++f) {
      for (int r = 0; r < 32; ++r) {
        const uint8_t* from = &sprites[f * kFrameSize + static_cast<std::size_t>(4 * r)];
        const uint8_t* to = &sprites[s * kSetSize + f * kFrameSize + static_cast<std::size_t>(4 * r)];
        for (int p = 0; p < 16; ++p) {
          const int source = p - static_cast<int>(s);
          const uint8_t entering = r < 16 ? 3 : 0;
          const uint8_t want = source >= 0 ? test::cga::pixel_of_bytes(from, source) : entering;
          if (test::cga::pixel_of_bytes(to, p) != want) {
            where = "set " + std::to_string(s) + " frame " + std::to_string(f) + " row " + std::to_string(r) +
                    " pixel " + std::to_string(p);
            return false;
          }
        }
      }
    }
  }
  return true;
}

// ---- the screen

TEST(CgaScreen, EachRowStartsInItsBankAndEveryShownByteIsOneRowAndColumn) {
  struct Case {
    int y;
    uint16_t offset;
  };
  for (const Case& c : {Case{0, 0x0000}, Case{1, 0x2000}, Case{2, 0x0050}, Case{3, 0x2050}, Case{100, 0x0FA0},
                        Case{101, 0x2FA0}, Case{198, 0x1EF0}, Case{199, 0x3EF0}}) {
    EXPECT_EQ(display::cga::row_address(c.y), c.offset) << c.y;
  }
  test::TestRig rig(kCga);
  std::set<uint16_t> offsets;
  for (int y = 0; y < 200; ++y) {
    ASSERT_EQ(display::cga::row_address(y), row_start(y)) << y;
    for (int column = 0; column < 80; ++column) {
      const auto at = static_cast<uint16_t>(display::cga::row_address(y) + column);
      const display::cga::ScreenPlace place = display::cga::place_of(at);
      ASSERT_EQ(place.row, y) << at;
      ASSERT_EQ(place.column, column) << at;
      offsets.insert(at);
    }
    // The adapter shows the row's byte in that row: the leftmost pixel from the top bits.
    const int column = y % 80;
    rig.game().pc.cga().write(static_cast<uint16_t>(display::cga::row_address(y) + column), 0xC0);
    EXPECT_EQ(rig.game().pc.cga().pixel(4 * column, y), 3) << y;
    EXPECT_EQ(rig.game().pc.cga().pixel(4 * column + 1, y), 0) << y;
  }
  // Each bank: 8000 bytes shown, the 192 after them not.
  EXPECT_EQ(offsets.size(), 16000u);
  for (const uint16_t at : offsets) ASSERT_FALSE(test::cga::hidden(at)) << at;
  EXPECT_GE(display::cga::place_of(8000).row, 200);
  EXPECT_GE(display::cga::place_of(0x2000 + 8191).row, 200);
}

TEST(CgaScreen, APictureIsDisplayMemoryWholeAndPlainRowsFillOnlyTheShownBytes) {
  test::TestRig rig(kCga);
  game::Game& g = rig.game();
  const std::vector<uint8_t> image = test::cga::mixed_bytes(1, kMemorySize);
  display::cga::show_picture(g, image);
  EXPECT_TRUE(same_memory(screen(g), image));  // the bytes that are not shown too

  const std::vector<uint8_t> rows = test::cga::mixed_bytes(2, 16000);
  const std::vector<uint8_t> before(kMemorySize, 0xEE);
  test::cga::put_screen(g, before);
  display::cga::copy_rows(g, rows.data(), 0, 200);
  std::vector<uint8_t> expected = before;
  for (int y = 0; y < 200; ++y) std::copy_n(&rows[static_cast<std::size_t>(80 * y)], 80, &expected[row_start(y)]);
  EXPECT_TRUE(same_memory(screen(g), expected));

  // Rows that would fall past row 199 are not drawn, neither into the hidden bytes nor round to row 0.
  test::cga::put_screen(g, before);
  display::cga::copy_rows(g, rows.data(), 190, 20);
  expected = before;
  for (int y = 190; y < 200; ++y) std::copy_n(&rows[static_cast<std::size_t>(80 * (y - 190))], 80, &expected[row_start(y)]);
  EXPECT_TRUE(same_memory(screen(g), expected));
}

TEST(CgaScreen, TheGraphicsFilePiecesGoToTheirRowsAndColumnsAndNoFurther) {
  struct Case {
    const char* what;
    std::function<void(game::Game&)> draw;
    std::size_t offset;  // in GRAPHICS.CGA
    int row, column, width, height;
  };
  std::vector<Case> cases;
  for (int n = 0; n < 8; ++n) {
    cases.push_back({"strip", [n](game::Game& g) { display::draw_header_strip(g, n); }, 780u * static_cast<std::size_t>(n), 13, 0, 78, 10});
  }
  for (int y : {24, 177, 195}) {  // a band at row 195 is cut off at row 199
    cases.push_back({"band", [y](game::Game& g) { display::clear_band(g, y); }, 6240, y, 0, 78, 9});
  }
  cases.push_back({"diagram", display::draw_formation_diagram, 6942, 49, 14, 48, 128});
  for (const Case& c : cases) {
    test::TestRig rig(kCga);
    game::Game& g = rig.game();
    ASSERT_EQ(g.display.graphics.size(), 13086u);
    g.display.graphics = test::cga::mixed_bytes(3, 13086);
    const std::vector<uint8_t> before = test::cga::mixed_bytes(4, kMemorySize);
    test::cga::put_screen(g, before);
    c.draw(g);
    std::vector<uint8_t> expected = before;
    for (int r = 0; r < c.height && c.row + r < 200; ++r) {
      std::copy_n(&g.display.graphics[c.offset + static_cast<std::size_t>(r * c.width)], c.width,
                  &expected[row_start(c.row + r) + static_cast<std::size_t>(c.column)]);
    }
    EXPECT_TRUE(same_memory(screen(g), expected)) << c.what << " at row " << c.row << " from " << c.offset;
  }
}

// ---- the sprite sets

TEST(CgaSprites, EachSetIsThePreviousOnePixelFurtherRightWithOnesEnteringTheMaskAndZerosTheColour) {
  test::TestRig rig(kCga);
  game::Game& g = rig.game();
  ASSERT_EQ(g.display.sprites.size(), 4 * test::cga::kSetSize);
  // Rows of frame 0 whose shifts are worked out by hand: mask rows first, colour rows 64 bytes on.
  struct Row {
    std::size_t at;
    std::array<uint8_t, 4> set0, set1, set2, set3;
  };
  const Row rows[] = {
      // A mask whose rightmost pixel is 3: it drops out, and 3s come in from the left.
      {0, {0x00, 0x00, 0x00, 0x03}, {0xC0, 0x00, 0x00, 0x00}, {0xF0, 0x00, 0x00, 0x00}, {0xFC, 0x00, 0x00, 0x00}},
      {4, {0x1B, 0xE4, 0x00, 0xFF}, {0xC6, 0xF9, 0x00, 0x3F}, {0xF1, 0xBE, 0x40, 0x0F}, {0xFC, 0x6F, 0x90, 0x03}},
      // Colour rows: zeros come in, pixels carry into the next byte.
      {64, {0xC0, 0x00, 0x00, 0x01}, {0x30, 0x00, 0x00, 0x00}, {0x0C, 0x00, 0x00, 0x00}, {0x03, 0x00, 0x00, 0x00}},
      {68, {0x00, 0x03, 0x00, 0x02}, {0x00, 0x00, 0xC0, 0x00}, {0x00, 0x00, 0x30, 0x00}, {0x00, 0x00, 0x0C, 0x00}},
  };
  // Every other frame of set 0 mixed, to be checked pixel by pixel.
  for (std::size_t i = test::cga::kFrameSize; i < test::cga::kSetSize; ++i) g.display.sprites[i] = test::cga::mixed(5, i);
  for (const Row& row : rows) std::copy(row.set0.begin(), row.set0.end(), &g.display.sprites[row.at]);
  const std::vector<uint8_t> set0(g.display.sprites.begin(), g.display.sprites.begin() + test::cga::kSetSize);

  display::cga::make_shifted_sets(g);
  for (const Row& row : rows) {
    const std::array<uint8_t, 4>* sets[] = {&row.set0, &row.set1, &row.set2, &row.set3};
    for (std::size_t s = 0; s < 4; ++s) {
      const uint8_t* got = &g.display.sprites[s * test::cga::kSetSize + row.at];
      EXPECT_EQ((std::array<uint8_t, 4>{got[0], got[1], got[2], got[3]}), *sets[s]) << "set " << s << " byte " << row.at;
    }
  }
  EXPECT_TRUE(std::equal(set0.begin(), set0.end(), g.display.sprites.begin()));  // set 0 stays as it was
  std::string where;
  EXPECT_TRUE(sets_follow_set_zero(g.display.sprites, where)) << where;
  // Each x draws from the set of its pixel within the byte.
  for (int x : {0, 1, 2, 3, 4, 157, 306}) {
    EXPECT_EQ(display::cga::sprite_frame(g, 9, x), &g.display.sprites[static_cast<std::size_t>(x % 4) * test::cga::kSetSize + 9 * test::cga::kFrameSize]) << x;
  }
}

// ---- the pointer

class CgaPointer : public ::testing::Test {
 protected:
  explicit CgaPointer(const std::string& script = "") : rig_(kCga, script) {
    test::cga::put_frame(g(), kPointerFrame, 6);
    display::cga::make_shifted_sets(g());
    test::cga::put_screen(g(), background_);
  }
  game::Game& g() { return rig_.game(); }
  const uint8_t* pointer_frame() { return &g().display.sprites[kPointerFrame * test::cga::kFrameSize]; }
  // The background with the pointer drawn at (x, y), worked out pixel by pixel.
  std::vector<uint8_t> with_pointer(int x, int y) { return test::cga::with_frame(background_, pointer_frame(), x, y); }
  void put_pointer(int x, int y) {
    g().input.pointer_x = static_cast<uint16_t>(x);
    g().input.pointer_y = static_cast<uint16_t>(y);
  }

  test::TestRig rig_;
  const std::vector<uint8_t> background_ = test::cga::mixed_bytes(7, kMemorySize);
};

TEST_F(CgaPointer, ItIsDrawnFromTheSetOfItsPixelOverTheScreenAndErasedToTheSameBytes) {
  struct Case {
    int x, y;
  };
  // Every x mod 4, both banks, and the right edge: from x = 305 the four bytes run past the row's end.
  for (const Case& c : {Case{0, 0}, Case{1, 7}, Case{2, 50}, Case{3, 101}, Case{157, 100}, Case{299, 183},
                        Case{305, 20}, Case{306, 21}, Case{307, 22}, Case{308, 183}, Case{308, 0}}) {
    put_pointer(c.x, c.y);
    ASSERT_EQ(g().display.cga.pointer_save_address, display::CgaDisplayState::kNoPointer);
    display::draw_pointer(g());
    // At x = 308 only bytes 77-79 change: nothing lands on the start of row y + 2.
    EXPECT_TRUE(same_memory(screen(g()), with_pointer(c.x, c.y))) << c.x << "," << c.y;
    EXPECT_EQ(g().display.cga.pointer_save_address, row_start(c.y) + static_cast<std::size_t>(c.x / 4)) << c.x << "," << c.y;
    const int shown = std::min(4, 80 - c.x / 4);
    for (int r = 0; r < 16; ++r) {
      for (int b = 0; b < shown; ++b) {
        ASSERT_EQ(g().display.cga.pointer_save[static_cast<std::size_t>(4 * r + b)],
                  background_[row_start(c.y + r) + static_cast<std::size_t>(c.x / 4 + b)])
            << c.x << "," << c.y << " row " << r << " byte " << b;
      }
    }
    display::erase_pointer(g());
    EXPECT_TRUE(same_memory(screen(g()), background_)) << c.x << "," << c.y;
    EXPECT_EQ(g().display.cga.pointer_save_address, display::CgaDisplayState::kNoPointer);
  }
  // Erased once, the saved bytes are not put back again over what is drawn there since.
  put_pointer(40, 60);
  display::draw_pointer(g());
  display::erase_pointer(g());
  const std::vector<uint8_t> drawn_since = test::cga::mixed_bytes(8, kMemorySize);
  test::cga::put_screen(g(), drawn_since);
  display::erase_pointer(g());
  EXPECT_TRUE(same_memory(screen(g()), drawn_since));
}

class CgaPointerZoneWait : public CgaPointer {
 protected:
  // A click outside the zone, then moves, then a click inside it.
  CgaPointerZoneWait() : CgaPointer("click 20 30\nmove 100 50\nwait 3\nkey F2\nmove 201 120\nwait 3\nkey F2\nclick 201 120\nwait 100000\n") {}
};

TEST_F(CgaPointerZoneWait, ThePointerIsOnTheScreenWhileTheZoneWaitsAndGoneOnceOneIsChosen) {
  test::take_over_input(g());
  std::vector<std::vector<uint8_t>> looks;
  test::on_f2(g(), [&] { looks.push_back(screen(g())); });
  const shell::ClickZone zones[] = {{180, 100, 250, 150}};
  const shell::ZoneClick click = shell::wait_for_zone(g(), zones);
  EXPECT_EQ(click.zone, 0);
  EXPECT_EQ(click.x, 201);
  EXPECT_EQ(click.y, 120);
  ASSERT_EQ(looks.size(), 2u);
  EXPECT_TRUE(same_memory(looks[0], with_pointer(100, 50)));  // one pointer, where the mouse is
  EXPECT_TRUE(same_memory(looks[1], with_pointer(201, 120)));  // the old one taken away
  EXPECT_TRUE(same_memory(screen(g()), background_));
  EXPECT_EQ(g().display.cga.pointer_save_address, display::CgaDisplayState::kNoPointer);
}

TEST(PointerPoll, HeldCursorKeysMoveOnePixelAPollOnTheCgaAndTwoOnTheEgaWithinTheLimits) {
  struct Case {
    pc::Adapter adapter;
    uint8_t keys;
    int x, y, to_x, to_y;
  };
  const uint8_t right_down = shell::kCursorRight | shell::kCursorDown, left_up = shell::kCursorLeft | shell::kCursorUp;
  for (const Case& c : {Case{kCga, right_down, 100, 100, 101, 101}, Case{kCga, left_up, 100, 100, 99, 99},
                        Case{kCga, shell::kCursorRight, 308, 50, 308, 50}, Case{kCga, left_up, 0, 0, 0, 0},
                        Case{kCga, shell::kCursorDown, 5, 182, 5, 183},
                        Case{kEga, right_down, 100, 100, 102, 102}, Case{kEga, left_up, 100, 100, 98, 98},
                        Case{kEga, shell::kCursorRight, 307, 50, 308, 50}}) {
    test::TestRig rig(c.adapter, "wait 100000\n");
    game::Game& g = rig.game();
    test::take_over_input(g);
    g.pc.mouse().set_position(c.x, c.y);
    g.input.pointer_x = static_cast<uint16_t>(c.x);
    g.input.pointer_y = static_cast<uint16_t>(c.y);
    g.input.key_state = c.keys;
    const shell::PointerPoll poll = shell::poll_pointer(g);
    const std::string where = (c.adapter == kCga ? "CGA " : "EGA ") + std::to_string(c.x) + "," + std::to_string(c.y);
    EXPECT_EQ(poll.x, c.to_x) << where;
    EXPECT_EQ(poll.y, c.to_y) << where;
    EXPECT_EQ(g.input.pointer_x, c.to_x) << where;
    EXPECT_EQ(g.input.pointer_y, c.to_y) << where;
    // The mouse goes along, so that it takes over from there.
    EXPECT_EQ(g.pc.mouse().read().x, c.to_x) << where;
    EXPECT_EQ(g.pc.mouse().read().y, c.to_y) << where;
  }
}

TEST(PointerPoll, OnTheCgaAStillPointerDrawsNothingAndTheMatchDrawsItsOwn) {
  struct Case {
    const char* what;
    bool match_running;
    bool mouse;
    uint8_t keys;
    int x, y;     // the pointer before the poll
    int to_x, to_y;
    bool redrawn;  // the pointer moved on the screen
  };
  const Case cases[] = {
      {"menus, moved", false, true, shell::kCursorDown, 150, 100, 150, 101, true},
      {"menus, held at the edge", false, true, shell::kCursorRight, 308, 100, 308, 100, false},
      {"menus, the mouse where the pointer is", false, true, 0, 160, 100, 160, 100, false},
      {"menus, no mouse and no key", false, false, 0, 150, 100, 150, 100, false},
      {"match, moved", true, true, shell::kCursorDown, 150, 100, 150, 101, false},
      {"match, held at the edge", true, true, shell::kCursorRight, 308, 100, 308, 100, false},
      {"match, no mouse and no key", true, false, 0, 150, 100, 150, 100, false},
  };
  for (const Case& c : cases) {
    test::TestRig rig(kCga, "wait 100000\n", 2, c.mouse);
    game::Game& g = rig.game();
    test::take_over_input(g);
    if (c.match_running) g.world.system_flags() |= data::kMatchRunning;
    test::cga::put_frame(g, kPointerFrame, 6);
    display::cga::make_shifted_sets(g);
    const std::vector<uint8_t> background = test::cga::mixed_bytes(7, kMemorySize);
    test::cga::put_screen(g, background);
    if (c.mouse) g.pc.mouse().host_move(c.x, c.y);
    g.input.pointer_x = static_cast<uint16_t>(c.x);
    g.input.pointer_y = static_cast<uint16_t>(c.y);
    display::draw_pointer(g);
    // A byte under the pointer that differs from what it saved: a pointer taken away
    // and drawn again, even at the same place, would put the saved byte back.
    if (!c.redrawn) g.pc.cga().write(static_cast<uint16_t>(row_start(c.y + 3) + static_cast<std::size_t>(c.x / 4) + 1), 0x96);
    const std::vector<uint8_t> before = screen(g);
    g.input.key_state = c.keys;
    const uint64_t retraces = g.pc.retraces();
    const shell::PointerPoll poll = shell::poll_pointer(g);
    EXPECT_EQ(poll.x, c.to_x) << c.what;
    EXPECT_EQ(poll.y, c.to_y) << c.what;
    EXPECT_EQ(g.input.pointer_y, c.to_y) << c.what;
    EXPECT_EQ(g.pc.retraces(), retraces) << c.what;  // a poll lets no frame pass: its caller does
    const uint8_t* frame = &g.display.sprites[kPointerFrame * test::cga::kFrameSize];
    EXPECT_TRUE(same_memory(screen(g), c.redrawn ? test::cga::with_frame(background, frame, c.to_x, c.to_y) : before)) << c.what;
  }
}

// ---- the palette key

TEST(CgaPaletteKey, EachPressSwapsThePaletteOnceAndNoneWhileTextEntryWaits) {
  struct Step {
    uint8_t scan_code;
    bool text_entry;
    uint8_t palette;
    bool key_down;  // key_state bit 2
  };
  const Step steps[] = {
      {0x19, false, 1, true},   // pressed
      {0x19, false, 1, true},   // held: the key repeats, nothing more
      {0x99, false, 1, false},  // released
      {0x19, false, 0, true},   {0x99, false, 0, false},
      {0x19, true, 0, false},   // a letter for the field that waits
      {0x99, true, 0, false},   {0x19, false, 1, true},
  };
  test::TestRig rig(kCga);
  game::Game& g = rig.game();
  test::take_over_input(g);
  g.pc.set_video_mode(0x04);
  display::show_menus(g);
  ASSERT_EQ(colours_of(g), kPalette0);
  g.input.key_state = shell::kCursorLeft;  // other keys held stay held
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    if (s.text_entry) g.world.system_flags() |= data::kTextEntryWaiting;
    else g.world.system_flags() &= static_cast<uint8_t>(~data::kTextEntryWaiting);
    g.pc.keyboard().latch(s.scan_code);
    shell::keyboard_interrupt(g);
    EXPECT_EQ(g.display.cga.palette_select, s.palette) << "step " << i;
    EXPECT_EQ(g.pc.cga().palette_number(), s.palette) << "step " << i;
    EXPECT_EQ(colours_of(g), s.palette ? kPalette1 : kPalette0) << "step " << i;
    EXPECT_EQ(g.input.key_state, shell::kCursorLeft | (s.key_down ? 0x04 : 0x00)) << "step " << i;
  }

  // The EGA has no such key.
  test::TestRig ega(kEga);
  test::take_over_input(ega.game());
  ega.game().pc.keyboard().latch(0x19);
  shell::keyboard_interrupt(ega.game());
  EXPECT_EQ(ega.game().input.key_state, 0);
}

TEST(CgaPaletteKey, InATextFieldPIsALetter) {
  test::TestRig rig(kCga, "wait 2\nkey P\nkey ENTER\nwait 100000\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  g.pc.set_video_mode(0x04);
  display::show_menus(g);
  text::set_text_position(g, 10, 100);
  const auto entered = text::enter_text(g, 3);
  ASSERT_TRUE(entered);
  EXPECT_EQ(*entered, "P  ");
  EXPECT_EQ(g.display.cga.palette_select, 0);
  EXPECT_EQ(colours_of(g), kPalette0);
}

// ---- text

TEST(CgaText, OddHalfColumnsAreFourPixelsRightOnTheCgaAndTheSameCellOnTheEga) {
  // The CGA: the cursor is the byte of the half-column itself, two bytes a character.
  test::TestRig left(kCga), right(kCga);
  for (auto [rig, x] : {std::pair{&left, 68}, std::pair{&right, 69}}) {
    text::set_text_position(rig->game(), x, 50);
    EXPECT_EQ(rig->game().text.cursor, row_start(50) + static_cast<std::size_t>(x));
    text::draw_char(rig->game(), 'A');
    text::draw_char(rig->game(), 'B');
    EXPECT_EQ(rig->game().text.cursor, row_start(50) + static_cast<std::size_t>(x) + 4);
    EXPECT_EQ(test::cga_cells(rig->game(), x, 50, 2), "AB") << x;
  }
  const host::Picture at68 = left.shown(), at69 = right.shown();
  for (int y = 50; y < 58; ++y) {
    for (int x = 0; x < 316; ++x) {
      ASSERT_EQ(at69[static_cast<std::size_t>(320 * y + x + 4)], at68[static_cast<std::size_t>(320 * y + x)]) << x << "," << y;
    }
    for (int x = 0; x < 4; ++x) ASSERT_EQ(at69[static_cast<std::size_t>(320 * y + 272 + x)], 0) << y;
  }
  text::set_text_position(left.game(), 0, 51);
  EXPECT_EQ(left.game().text.cursor, 0x2000 + 80 * 25);  // an odd row: the second bank

  // The EGA: a cell is a byte of 8 pixels, so 68 and 69 are the same column 34.
  test::TestRig ega;
  EXPECT_EQ(display::text_cursor_at(ega.game(), 68, 50), display::text_cursor_at(ega.game(), 69, 50));
  text::set_text_position(ega.game(), 69, 50);
  text::draw_char(ega.game(), 'A');
  text::draw_char(ega.game(), 'B');
  EXPECT_EQ(test::read_cells(ega.page(display::ega::kCompositionPage), ega.game(), 68, 50, 2), "AB");
}

TEST(CgaText, AGlyphAtTheLastByteColumnIsCutOffAndRowsPastTheLastAreNotDrawn) {
  struct Case {
    int x, y;
  };
  for (const Case& c : {Case{79, 40}, Case{79, 41}, Case{70, 196}, Case{70, 197}, Case{79, 199}, Case{0, 192}}) {
    test::TestRig rig(kCga);
    game::Game& g = rig.game();
    const std::vector<uint8_t> before = test::cga::mixed_bytes(9, kMemorySize);
    test::cga::put_screen(g, before);
    text::set_text_position(g, c.x, c.y);
    text::draw_char(g, 'A');
    const uint8_t* glyph = text::find_glyph(g, 'A');
    std::vector<uint8_t> expected = before;
    for (int r = 0; r < 8 && c.y + r < 200; ++r) {
      for (int b = 0; b < 2 && c.x + b < 80; ++b) {
        expected[row_start(c.y + r) + static_cast<std::size_t>(c.x + b)] = glyph[2 * r + b];
      }
    }
    EXPECT_TRUE(same_memory(screen(g), expected)) << c.x << "," << c.y;
  }
}

// ---- what the CGA's columns change in the screens

TEST(PickListGap, TheNameFollowsTheStatusAfterTwoBlankCellsOnTheEgaAndOneOnTheCga) {
  for (const pc::Adapter adapter : {kEga, kCga}) {
    test::TestRig rig(adapter, "wait 2\nkey F2\nline 1 300\nwait 100000\n");
    game::Game& g = rig.game();
    test::give_managed_squad(g, 16);
    std::vector<std::string> rows;
    test::on_f2(g, [&] {
      if (adapter == kCga) {
        rows = {test::cga_cells(g, 2, 42, 15), test::cga_cells(g, 38, 42, 15)};
      } else {
        const host::Picture page = rig.page(display::ega::kCompositionPage);
        rows = {test::read_cells(page, g, 2, 42, 16), test::read_cells(page, g, 38, 42, 16)};
      }
    });
    squad::pick_players(g);
    if (adapter == kCga) {
      EXPECT_EQ(rows, (std::vector<std::string>{" AVA PLAYER 00 ", " AVA PLAYER 15 "}));
    } else {
      EXPECT_EQ(rows, (std::vector<std::string>{" AVA  PLAYER 00 ", " AVA  PLAYER 15 "}));
    }
  }
}

TEST(PickerColumns, TheRightHandColumnStartsAtX159OnTheCgaAnd160OnTheEga) {
  struct Case {
    pc::Adapter adapter;
    int x;
    int club;   // line 4 of choose_team
    int slot;   // line 3 of choose_player
  };
  for (const Case& c : {Case{kEga, 159, 0, 0}, Case{kEga, 160, 10, 15}, Case{kCga, 158, 0, 0}, Case{kCga, 159, 10, 15},
                        Case{kCga, 160, 10, 15}}) {
    const std::string where = (c.adapter == kCga ? "CGA x=" : "EGA x=") + std::to_string(c.x);
    const std::string click = "line 4 " + std::to_string(c.x) + "\nwait 3\nline 3 " + std::to_string(c.x) + "\nwait 100000\n";
    test::TestRig rig(c.adapter, click);
    game::Game& g = rig.game();
    test::give_managed_squad(g, 20);
    EXPECT_EQ(roster::choose_team(g), data::ClubIndex(c.club)) << where;
    g.focus.current_club = data::place_of(data::ClubIndex(0));
    EXPECT_EQ(roster::choose_player(g), c.slot) << where;
  }
}

// ---- the files and start-up

class CgaFiles : public ::testing::Test {
 protected:
  struct Place {
    display::FileEntry file;
    std::size_t size;
    std::function<std::span<uint8_t>(game::Game&)> bytes;  // where the file goes, no more
  };
  static std::vector<Place> places() {
    return {
        {display::kTitleFile, 16384, [](game::Game& g) { return std::span(g.display.cga.title); }},
        {display::kSoccerFile, 16384, [](game::Game& g) { return std::span(g.display.picture); }},
        {display::kGraphicsFile, 13086, [](game::Game& g) { return std::span(g.display.graphics); }},
        {display::kFontFile, 848, [](game::Game& g) { return std::span(g.display.font); }},
        {display::kPitchFile, 16000, [](game::Game& g) { return std::span(g.display.cga.pitch); }},
        {display::kSpriteFile, 7296, [](game::Game& g) { return std::span(g.display.sprites).first(7296); }},
    };
  }
  // Every buffer a CGA file may go to, the three shifted sprite sets among them.
  static std::vector<std::span<uint8_t>> buffers(game::Game& g) {
    return {g.display.cga.title, g.display.picture, g.display.graphics, g.display.font, g.display.cga.pitch,
            g.display.sprites};
  }
  static void fill_buffers(game::Game& g, uint8_t value) {
    for (auto b : buffers(g)) std::fill(b.begin(), b.end(), value);
  }
  // How many bytes of all the buffers hold `value`.
  static std::size_t count_of(game::Game& g, uint8_t value) {
    std::size_t n = 0;
    for (auto b : buffers(g)) n += static_cast<std::size_t>(std::count(b.begin(), b.end(), value));
    return n;
  }
};

TEST_F(CgaFiles, EachFileFillsItsOwnPlaceAndAShortOneKeepsTheRestAndIsReported) {
  for (const Place& p : places()) {
    const char* name = display::kCgaFiles[p.file].name;
    test::TestRig rig(kCga);
    game::Game& g = rig.game();
    fill_buffers(g, 0x5C);
    const std::size_t all = count_of(g, 0x5C);

    // A longer file fills its place and stops there (PLAYER.CGA: set 0 only).
    put_file(rig, name, std::vector<uint8_t>(p.size + 300, 0xA7));
    EXPECT_TRUE(display::load_file(g, display::kCgaFiles[p.file])) << name;
    auto place = p.bytes(g);
    EXPECT_EQ(static_cast<std::size_t>(std::count(place.begin(), place.end(), 0xA7)), p.size) << name;
    EXPECT_EQ(count_of(g, 0x5C), all - p.size) << name;
    EXPECT_EQ(rig.messages(), "") << name;

    // A short one: the bytes it has, the rest as they were, and a word about it.
    put_file(rig, name, std::vector<uint8_t>(p.size / 2, 0x3E));
    EXPECT_TRUE(display::load_file(g, display::kCgaFiles[p.file])) << name;
    place = p.bytes(g);
    EXPECT_TRUE(std::all_of(place.begin(), place.begin() + static_cast<long>(p.size / 2), [](uint8_t b) { return b == 0x3E; })) << name;
    EXPECT_TRUE(std::all_of(place.begin() + static_cast<long>(p.size / 2), place.end(), [](uint8_t b) { return b == 0xA7; })) << name;
    EXPECT_EQ(count_of(g, 0x5C), all - p.size) << name;
    EXPECT_EQ(rig.messages(), "gaffer: " + std::string(name) + ": shorter than expected (" + std::to_string(p.size / 2) +
                                  " of " + std::to_string(p.size) + " bytes)\n");
  }
}

TEST_F(CgaFiles, AMissingEmptyOrUnreadableFileLeavesItsPlaceAsItWasAndIsReported) {
  struct Case {
    const char* what;
    std::function<void(test::TestRig&)> make;
    const char* name;
    bool loaded;
    std::string message;
  };
  const Case cases[] = {
      {"missing", [](test::TestRig&) {}, "NOSUCH.CGA", false, "NOSUCH.CGA: cannot open (DOS error 2)"},
      {"empty", [](test::TestRig& r) { put_file(r, "PITCH.CGA", {}); }, "PITCH.CGA", true,
       "PITCH.CGA: shorter than expected (0 of 16000 bytes)"},
      {"a folder", [](test::TestRig& r) { std::filesystem::create_directories(r.drives() / "A" / "PITCH.CGA"); }, "PITCH.CGA",
       false, "PITCH.CGA: cannot open (DOS error 5)"},
  };
  for (const Case& c : cases) {
    test::TestRig rig(kCga);
    game::Game& g = rig.game();
    c.make(rig);
    fill_buffers(g, 0x5C);
    const std::size_t all = count_of(g, 0x5C);
    const display::FileLoadEntry entry{display::kCgaFiles[display::kPitchFile].destination, c.name};
    EXPECT_EQ(display::load_file(g, entry), c.loaded) << c.what;
    EXPECT_EQ(count_of(g, 0x5C), all) << c.what;
    EXPECT_EQ(rig.messages(), "gaffer: " + c.message + "\n") << c.what;
  }
}

TEST(CgaStartUp, TheTitleIsUpInTheBiosPaletteWhileTheRestLoadsThenPaletteZeroAndTheMenus) {
  test::TestRig rig(kCga, "wait 100000\n");
  game::Game& g = rig.game();
  // Every file one byte short, so each load is reported as it happens.
  const std::pair<const char*, std::size_t> files[] = {{"TITLE.CGA", 16384}, {"SOCCER.CGA", 16384}, {"GRAPHICS.CGA", 13086},
                                                       {"FONT.CGA", 848},    {"PITCH.CGA", 16000},  {"PLAYER.CGA", 7296}};
  std::map<std::string, std::vector<uint8_t>> bytes;
  uint32_t seed = 20;
  for (const auto& [name, size] : files) {
    bytes[name] = test::cga::mixed_bytes(seed++, size - 1);
    put_file(rig, name, bytes[name]);
  }
  std::ifstream real(std::filesystem::path(GAFFER_TEST_DATA_DIR) / "SOCCER.DAT", std::ios::binary);
  std::vector<uint8_t> players{std::istreambuf_iterator<char>(real), {}};
  ASSERT_GT(players.size(), 1u);
  players.pop_back();
  put_file(rig, "SOCCER.DAT", players);
  // The title as it is kept: the file's bytes and the one it lacks as it was, 0.
  std::vector<uint8_t> title = bytes["TITLE.CGA"], menus = bytes["SOCCER.CGA"];
  title.push_back(0);
  menus.push_back(0);

  test::HostSpy spy(rig);
  std::vector<std::string> loaded;
  std::vector<std::string> wrong;  // what was on the screen that should not have been
  rig.session().set_data_file_listener([&](std::string_view message) {
    const std::string name(message.substr(0, message.find(':')));
    if (!loaded.empty() && screen(g) != title) wrong.push_back("the title is not up while " + name + " loads");
    if (g.pc.cga().color_select() != 0x30) wrong.push_back("palette " + std::to_string(g.pc.cga().color_select()) + " at " + name);
    loaded.push_back(name);
  });
  int title_frames = 0;
  spy.on_retrace = [&] {
    if (screen(g) != title) wrong.push_back("the title is not up at a retrace");
    if (colours_of(g) != kPalette1) wrong.push_back("the title is not in palette 1 with intensity");
    ++title_frames;
  };
  program::start_up(g, rig.session());
  spy.on_retrace = nullptr;

  EXPECT_EQ(loaded, (std::vector<std::string>{"TITLE.CGA", "SOCCER.CGA", "GRAPHICS.CGA", "FONT.CGA", "SOCCER.DAT", "PITCH.CGA",
                                              "PLAYER.CGA"}));
  EXPECT_EQ(wrong, std::vector<std::string>{});
  EXPECT_EQ(title_frames, 150);  // the title is held 150 frames, 2.5 seconds
  // Then the menus' picture, in palette 0 with the intensity the BIOS set.
  EXPECT_TRUE(same_memory(screen(g), menus));
  EXPECT_EQ(g.pc.cga().color_select(), 0x10);
  EXPECT_EQ(colours_of(g), kPalette0);
  EXPECT_EQ(g.display.cga.palette_select, 0);
  // The sprite file is set 0; sets 1-3 are made from it.
  EXPECT_TRUE(std::equal(bytes["PLAYER.CGA"].begin(), bytes["PLAYER.CGA"].end(), g.display.sprites.begin()));
  std::string where;
  EXPECT_TRUE(sets_follow_set_zero(g.display.sprites, where)) << where;
  EXPECT_TRUE(std::equal(bytes["PITCH.CGA"].begin(), bytes["PITCH.CGA"].end(), g.display.cga.pitch.begin()));
}

}  // namespace
