// The window host's SDL-free parts: where the picture goes, window points to game
// pixels and back, the 4:3 snap, the key table, the change check of the displayed page
// and the screenshot names.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>

#include "host/common/key_table.h"
#include "host/common/shown_page.h"
#include "host/common/viewport.h"
#include "host/window/scaler.h"
#include "host/window/screenshot.h"
#include "pc/ega.h"
#include "pc/palette.h"
#include "support/temp_folder.h"

namespace {

using host::GamePoint;
using host::Layout;
using host::Rect;
using host::Size;
using host::WindowPoint;

constexpr int kBigTextures = 16384;

TEST(Viewport, SmoothLayoutIsTheLargestCentredFourByThree) {
  for (const Size output : {Size{640, 480}, Size{1920, 1080}, Size{1000, 1000}, Size{1280, 800}, Size{333, 251},
                            Size{3840, 2160}, Size{801, 600}}) {
    SCOPED_TRACE(std::to_string(output.w) + "x" + std::to_string(output.h));
    const Layout l = host::lay_out(output, false, kBigTextures);
    const Rect& p = l.picture;
    EXPECT_TRUE(p.w == output.w || p.h == output.h);  // touches two sides
    EXPECT_LE(p.w, output.w);
    EXPECT_LE(p.h, output.h);
    EXPECT_LE(std::abs(p.w * 3 - p.h * 4), 4);  // 4:3 to within a pixel
    EXPECT_EQ(p.x, (output.w - p.w) / 2);
    EXPECT_EQ(p.y, (output.h - p.h) / 2);
    // The smallest whole-number enlargement that is at least as big as the picture shown.
    EXPECT_GE(320 * l.x_factor, p.w);
    EXPECT_LT(320 * (l.x_factor - 1), p.w);
    EXPECT_GE(200 * l.y_factor, p.h);
    EXPECT_LT(200 * (l.y_factor - 1), p.h);
  }
  const Layout full_hd = host::lay_out({1920, 1080}, false, kBigTextures);
  EXPECT_EQ(full_hd.picture, (Rect{240, 0, 1440, 1080}));
}

TEST(Viewport, EnlargementStaysWithinTheRenderersTextureSize) {
  const Layout l = host::lay_out({7680, 4320}, false, 2048);
  EXPECT_LE(320 * l.x_factor, 2048);
  EXPECT_LE(200 * l.y_factor, 2048);
  EXPECT_EQ(l.picture.h, 4320);  // the picture still fills the screen, smoothly
}

TEST(Viewport, PixelPerfectTakesTheLargestWholeFactorsThatKeepFourByThree) {
  struct Case {
    Size output;
    int x, y;
  };
  for (const Case& c : {
           Case{{1600, 1200}, 5, 6},   // exactly 4:3
           Case{{1920, 1080}, 4, 5},   // 1280x1000, 4% off
           Case{{2560, 1440}, 6, 7},   // 1920x1400, 3% off; 7 x 8 would be 1600 tall
           Case{{3840, 2160}, 8, 10},  // 2560x2000
           Case{{1280, 1000}, 4, 5},
           // Too small for a pair within 5% of 4:3: the nearest shape, the larger on a tie.
           Case{{1279, 999}, 3, 4},   // 960x800, 10% off; 3 x 3 would be 20%
           Case{{640, 480}, 2, 2},
           Case{{330, 210}, 1, 1},
       }) {
    SCOPED_TRACE(std::to_string(c.output.w) + "x" + std::to_string(c.output.h));
    const Layout l = host::lay_out(c.output, true, kBigTextures);
    EXPECT_EQ(l.x_factor, c.x);
    EXPECT_EQ(l.y_factor, c.y);
    EXPECT_EQ(l.picture, (Rect{(c.output.w - 320 * c.x) / 2, (c.output.h - 200 * c.y) / 2, 320 * c.x, 200 * c.y}));
  }
  // Too small for even one output pixel per game pixel: shrink smoothly instead.
  const Layout tiny = host::lay_out({300, 200}, true, kBigTextures);
  EXPECT_EQ(tiny.picture, (Rect{17, 0, 266, 200}));
}

TEST(Viewport, WindowsFitTheUsableAreaAtFourByThree) {
  // Room for a title bar is kept below the usable height, with or without a window manager.
  EXPECT_EQ(host::fit_window({1919, 1439}, {1920, 1080}), (Size{1352, 1014}));
  EXPECT_EQ(host::fit_window({1280, 960}, {1920, 1080}), (Size{1280, 960}));
  EXPECT_EQ(host::fit_window({1280, 960}, {1280, 720}), (Size{872, 654}));
  EXPECT_EQ(host::fit_window({5000, 100}, {800, 600}), (Size{712, 534}));
  EXPECT_EQ(host::fit_window({640, 480}, {200, 100}), (Size{320, 240}));  // never below the least window
  // Pixel perfect: the window is the picture at the factors that fit.
  EXPECT_EQ(host::pixel_perfect_window({1920, 1440}), (Size{1600, 1200}));
  EXPECT_EQ(host::pixel_perfect_window({1920, 1080}), (Size{1280, 1000}));
}

TEST(Viewport, WindowPointsMapToGamePixelsAndBack) {
  struct Case {
    Size window;
    Size output;
    bool pixel_perfect;
  };
  for (const Case c : {Case{{640, 480}, {640, 480}, false}, Case{{640, 480}, {1280, 960}, false},
                       Case{{1000, 700}, {1000, 700}, false}, Case{{1000, 700}, {2000, 1400}, true},
                       Case{{321, 241}, {321, 241}, false}, Case{{1920, 1080}, {1920, 1080}, true}}) {
    SCOPED_TRACE(std::to_string(c.window.w) + "x" + std::to_string(c.window.h) + " on " +
                 std::to_string(c.output.w) + "x" + std::to_string(c.output.h));
    const Rect picture = host::lay_out(c.output, c.pixel_perfect, kBigTextures).picture;
    for (int y = 0; y < 200; ++y) {
      for (int x = 0; x < 320; ++x) {
        const WindowPoint w = host::to_window(picture, c.window, c.output, x, y);
        const GamePoint g = host::to_game(picture, c.window, c.output, w);
        ASSERT_EQ(g, (GamePoint{x, y, true})) << "game pixel " << x << "," << y;
      }
    }
  }
}

TEST(Viewport, PointsOnTheBarsHoldToTheNearestEdgeOfThePicture) {
  // 1000x700: the 933x700 picture leaves bars 33 and 34 points wide.
  const Size window{1000, 700};
  const Rect picture = host::lay_out(window, false, kBigTextures).picture;
  ASSERT_EQ(picture, (Rect{33, 0, 933, 700}));
  EXPECT_EQ(host::to_game(picture, window, window, {10, 350}), (GamePoint{0, 100, false}));
  EXPECT_EQ(host::to_game(picture, window, window, {-40, -5}), (GamePoint{0, 0, false}));
  EXPECT_EQ(host::to_game(picture, window, window, {990, 699}), (GamePoint{319, 199, false}));
  EXPECT_EQ(host::to_game(picture, window, window, {33, 0}), (GamePoint{0, 0, true}));
  EXPECT_EQ(host::to_game(picture, window, window, {965, 699}), (GamePoint{319, 199, true}));
  EXPECT_FALSE(host::to_game(picture, window, window, {966, 699}).inside);
}

TEST(Viewport, HiDpiScalesPointsToPixelsOnce) {
  // 2 output pixels per window point: the window's middle point is the picture's middle.
  const Size window{640, 480}, output{1280, 960};
  const Rect picture = host::lay_out(output, false, kBigTextures).picture;
  EXPECT_EQ(host::to_game(picture, window, output, {320, 240}), (GamePoint{160, 100, true}));
  EXPECT_EQ(host::to_game(picture, window, output, {639, 479}), (GamePoint{319, 199, true}));
}

TEST(Viewport, ResizedWindowsSnapBackToFourByThree) {
  EXPECT_EQ(host::snap_to_aspect({640, 480}, {800, 480}), (Size{800, 600}));  // wider: keep the width
  EXPECT_EQ(host::snap_to_aspect({640, 480}, {640, 720}), (Size{960, 720}));  // taller: keep the height
  EXPECT_EQ(host::snap_to_aspect({640, 480}, {700, 900}), (Size{1200, 900}));
  EXPECT_EQ(host::snap_to_aspect({640, 480}, {1024, 768}), (Size{1024, 768}));
  EXPECT_EQ(host::snap_to_aspect({640, 480}, {1025, 768}), (Size{1025, 768}));  // within a pixel
  EXPECT_EQ(host::snap_to_aspect({640, 480}, {100, 480}), (Size{320, 240}));
}

TEST(Viewport, DefaultWindowIsTheLargestMultipleThatFits) {
  EXPECT_EQ(host::fitting_scale({1920, 1050}), 4);  // 1280x960
  EXPECT_EQ(host::fitting_scale({1366, 740}), 2);   // 960x720 would leave no room for a title bar
  EXPECT_EQ(host::fitting_scale({800, 300}), 1);
}

// USB usage IDs, as SDL's scancodes number the keys.
constexpr int kUsageA = 0x04, kUsage1 = 0x1E, kUsageF1 = 0x3A, kUsageF11 = 0x44;

TEST(KeyTable, LettersFollowTheRowsOfThePcKeyboard) {
  const std::pair<const char*, int> rows[] = {{"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
  for (const auto& [letters, first] : rows) {
    for (int i = 0; letters[i]; ++i) {
      const auto key = host::pc_key(kUsageA + letters[i] - 'A');
      ASSERT_TRUE(key) << letters[i];
      EXPECT_EQ(*key, (host::PcKey{static_cast<uint8_t>(first + i), false})) << letters[i];
    }
  }
}

TEST(KeyTable, DigitsAndFunctionKeys) {
  for (int i = 0; i < 10; ++i) {  // 1-9 then 0, codes 02h-0Bh
    EXPECT_EQ(host::pc_key(kUsage1 + i), (host::PcKey{static_cast<uint8_t>(0x02 + i), false}));
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(host::pc_key(kUsageF1 + i), (host::PcKey{static_cast<uint8_t>(0x3B + i), false}));
  }
  EXPECT_EQ(host::pc_key(kUsageF11), (host::PcKey{0x57, false}));
  EXPECT_EQ(host::pc_key(kUsageF11 + 1), (host::PcKey{0x58, false}));
}

TEST(KeyTable, ExtendedKeysSendThePrefixAndShareCodesWithTheKeypad) {
  struct Pair {
    int usage;
    int twin;  // the key with the same make code and no prefix
  };
  // Up/keypad 8, Down/keypad 2, Left/keypad 4, Right/keypad 6, Home/keypad 7, End/keypad 1,
  // Page Up/keypad 9, Page Down/keypad 3, Insert/keypad 0, Delete/keypad ., keypad Enter/Enter,
  // keypad slash and slash, right Ctrl/left Ctrl, right Alt/left Alt.
  for (const Pair p : {Pair{0x52, 0x60}, Pair{0x51, 0x5A}, Pair{0x50, 0x5C}, Pair{0x4F, 0x5E}, Pair{0x4A, 0x5F},
                       Pair{0x4D, 0x59}, Pair{0x4B, 0x61}, Pair{0x4E, 0x5B}, Pair{0x49, 0x62}, Pair{0x4C, 0x63},
                       Pair{0x58, 0x28}, Pair{0x54, 0x38}, Pair{0xE4, 0xE0}, Pair{0xE6, 0xE2}}) {
    const auto key = host::pc_key(p.usage), twin = host::pc_key(p.twin);
    ASSERT_TRUE(key && twin) << p.usage;
    EXPECT_TRUE(key->extended) << p.usage;
    EXPECT_FALSE(twin->extended) << p.twin;
    EXPECT_EQ(key->code, twin->code) << p.usage;
  }
  EXPECT_EQ(host::pc_key(0x52)->code, 0x48);  // Up
  EXPECT_EQ(host::pc_key(0x56), (host::PcKey{0x4A, false}));  // keypad minus
  EXPECT_EQ(host::pc_key(0x57), (host::PcKey{0x4E, false}));  // keypad plus
  // The main row's minus and equals change the kick length too, for keyboards without a keypad.
  EXPECT_EQ(host::pc_key(0x2D), host::pc_key(0x56));
  EXPECT_EQ(host::pc_key(0x2E), host::pc_key(0x57));
}

TEST(KeyTable, EveryKeyHasItsOwnMakeCode) {
  std::set<std::pair<int, bool>> seen;
  int keys = 0;
  for (int usage = 0; usage <= host::kLastUsage; ++usage) {
    const auto key = host::pc_key(usage);
    if (!key) continue;
    ++keys;
    EXPECT_GE(key->code, 0x01);
    EXPECT_LE(key->code, 0x7F);  // the top bit marks a release
    // Backslash and the international key beside Enter sit in the same place; the main
    // row's minus and equals are the keypad's minus and plus.
    if (usage == 0x32 || usage == 0x56 || usage == 0x57) continue;
    EXPECT_TRUE(seen.insert({key->code, key->extended}).second) << "usage " << usage;
  }
  EXPECT_GE(keys, 100);
  EXPECT_FALSE(host::pc_key(0x00));
  EXPECT_FALSE(host::pc_key(0x46));  // Print Screen: several bytes on the PC
  EXPECT_FALSE(host::pc_key(0x48));  // Pause: likewise
  EXPECT_FALSE(host::pc_key(-1));
  EXPECT_FALSE(host::pc_key(host::kLastUsage + 1));
}

TEST(ShownPage, ReportsOnlyChangesOfTheBytesOnScreen) {
  pc::Ega ega;
  host::ShownPage shown;
  EXPECT_TRUE(shown.update(ega));  // nothing shown yet
  EXPECT_FALSE(shown.update(ega));
  ega.write(0x1F3F, 0x01);  // last byte of page 0
  EXPECT_TRUE(shown.update(ega));
  EXPECT_FALSE(shown.update(ega));
  ega.write(0x2000, 0xFF);  // page 1, not shown
  EXPECT_FALSE(shown.update(ega));
  ega.set_start_high(0x20);  // now it is
  EXPECT_TRUE(shown.update(ega));
  shown.forget();
  EXPECT_TRUE(shown.update(ega));
}

TEST(ShownPage, FlippingBetweenEqualPagesIsNoChange) {
  pc::Ega ega;
  ega.write(0x0010, 0x5A);
  ega.write(0x2010, 0x5A);
  host::ShownPage shown;
  shown.update(ega);
  ega.set_start_high(0x20);
  EXPECT_FALSE(shown.update(ega));
}

TEST(ShownPage, APageRunningPastTheTopWrapsToAddressZero) {
  pc::Ega ega;
  ega.set_start_high(0xF0);  // 0F000h + 8000 bytes runs past 0FFFFh
  host::ShownPage shown;
  shown.update(ega);
  ega.write(0x1000, 0x80);  // beyond the wrapped part
  EXPECT_FALSE(shown.update(ega));
  ega.write(0x0100, 0x80);  // inside it
  EXPECT_TRUE(shown.update(ega));
}

class Screenshots : public ::testing::Test {
 protected:
  test::TempFolder temp_{"gaffer-shots"};
  const std::filesystem::path folder_ = temp_.path();
};

TEST_F(Screenshots, TakeTheLowestFreeNumber) {
  EXPECT_EQ(host::window::next_screenshot_path(folder_), folder_ / "gaffer-000.png");
  std::ofstream(folder_ / "gaffer-000.png") << "x";
  std::ofstream(folder_ / "gaffer-002.png") << "x";
  EXPECT_EQ(host::window::next_screenshot_path(folder_), folder_ / "gaffer-001.png");
}

TEST_F(Screenshots, SavingMakesTheFolderAndNumbersTheFiles) {
  const auto folder = folder_ / "new";
  const host::Picture picture{};
  const auto first = host::window::save_screenshot(folder, picture, pc::kEgaPalette);
  const auto second = host::window::save_screenshot(folder, picture, pc::kEgaPalette);
  EXPECT_EQ(first.error, "");
  EXPECT_EQ(first.file, folder / "gaffer-000.png");
  EXPECT_EQ(second.file, folder / "gaffer-001.png");
  EXPECT_GT(std::filesystem::file_size(second.file), 0u);
  const auto refused = host::window::save_screenshot(folder / "gaffer-000.png" / "sub", picture, pc::kEgaPalette);
  EXPECT_NE(refused.error, "");
  EXPECT_TRUE(refused.file.empty());
}

}  // namespace

namespace {

struct Surface {
  explicit Surface(host::Size s) : pixels(static_cast<std::size_t>(s.w * s.h), 0xDEADBEEF), size(s) {}
  host::window::PixelBuffer buffer() { return {pixels.data(), size.w * 4, size}; }
  std::vector<uint32_t> pixels;
  host::Size size;
};

host::Picture pattern(int seed) {
  host::Picture p{};
  for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>((i * 7 + i / 320 * 3 + static_cast<std::size_t>(seed)) % 16);
  return p;
}

}  // namespace

TEST(Scaler, DrawingOnlyTheChangedAreasGivesTheWholePictureDrawnAgain) {
  std::array<uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0F0B07);
  for (const bool pixel_perfect : {false, true}) {
    for (const Size output : {Size{1280, 960}, Size{1001, 777}, Size{1600, 1200}}) {
      SCOPED_TRACE(std::to_string(output.w) + "x" + std::to_string(output.h) + (pixel_perfect ? " pixel perfect" : ""));
      host::window::Scaler scaler;
      scaler.set_layout(host::lay_out(output, pixel_perfect, kBigTextures), output);
      host::Picture before = pattern(0), after = before;
      // A pointer-sized change and a distant one in the same rows, and a changed corner.
      for (int y = 100; y < 116; ++y) {
        for (int x = 40; x < 50; ++x) after[static_cast<std::size_t>(y * 320 + x)] = 15;
        after[static_cast<std::size_t>(y * 320 + 250)] = 9;
      }
      after[319 + 199 * 320] = 3;
      const auto areas = host::window::changed_areas(before, after);
      EXPECT_GE(areas.size(), 3u);  // far-apart changes are not lumped together
      Surface partial(output), whole(output);
      auto pb = partial.buffer(), wb = whole.buffer();
      scaler.draw_all(before, colours, 0xFF000000u, pb);
      for (const Rect& area : areas) scaler.draw(after, colours, area, pb);
      scaler.draw_all(after, colours, 0xFF000000u, wb);
      EXPECT_EQ(partial.pixels, whole.pixels);
      EXPECT_EQ(whole.pixels[0], 0xFF000000u);  // top-left is a black bar or the picture's colour 0 corner
    }
  }
}

TEST(Scaler, EachGamePixelKeepsAHardCoreOfItsOwnColour) {
  // A single white game pixel on black at 1280x960 (enlarged 4 x 5, scaled to 4 x 4.8):
  // its middle is pure white, and the blend never reaches further than one window pixel.
  std::array<uint32_t, 16> colours{};
  colours.fill(0xFF000000u);
  colours[15] = 0xFFFFFFFFu;
  const Size output{1280, 960};
  host::window::Scaler scaler;
  scaler.set_layout(host::lay_out(output, false, kBigTextures), output);
  host::Picture p{};
  p[100 * 320 + 160] = 15;
  Surface s(output);
  auto b = s.buffer();
  scaler.draw_all(p, colours, 0xFF000000u, b);
  auto at = [&](int x, int y) { return s.pixels[static_cast<std::size_t>(y * output.w + x)]; };
  EXPECT_EQ(at(641, 482), 0xFFFFFFFFu);
  int lit = 0;
  for (int y = 470; y < 500; ++y) {
    for (int x = 630; x < 660; ++x) lit += at(x, y) != 0xFF000000u;
  }
  EXPECT_GE(lit, 4 * 4);
  EXPECT_LE(lit, 6 * 7);
}
