// The window's scaler and change finder against the plain ones they replaced
// (reference_scaler.h): the same window pixels and the same rectangles drawn, on random
// pictures, random changes and random areas, at many window sizes, smooth and pixel
// perfect; and changed areas that cover every change and no more than the first ones.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "host/common/viewport.h"
#include "host/window/scaler.h"
#include "reference_scaler.h"

namespace {

using host::Picture;
using host::Rect;
using host::Size;

constexpr int kBigTextures = 16384;
constexpr uint32_t kUntouched = 0xDEADBEEF;

struct Surface {
  explicit Surface(Size s) : pixels(static_cast<std::size_t>(s.w) * static_cast<std::size_t>(s.h), kUntouched), size(s) {}
  // `drawn` may be smaller than the surface: a window that shrank under the layout.
  host::window::PixelBuffer buffer(Size drawn) { return {pixels.data(), size.w * 4, drawn}; }
  std::vector<uint32_t> pixels;
  Size size;
};

// "" when equal, else where they first differ.
std::string first_difference(const Surface& a, const Surface& b) {
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    if (a.pixels[i] != b.pixels[i]) {
      char text[96];
      std::snprintf(text, sizeof text, "(%zu, %zu): %08X, reference %08X", i % static_cast<std::size_t>(a.size.w),
                    i / static_cast<std::size_t>(a.size.w), b.pixels[i], a.pixels[i]);
      return text;
    }
  }
  return "";
}

struct Random {
  explicit Random(uint32_t seed) : engine(seed) {}
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }
  uint32_t any() { return static_cast<uint32_t>(engine()); }
  std::mt19937 engine;
};

// Colour indices 0-15 as the adapters give, or any byte (past the colours: colour 0).
uint8_t index(Random& r, bool any_byte) { return static_cast<uint8_t>(any_byte ? r.between(0, 255) : r.between(0, 15)); }

Picture random_picture(Random& r, bool any_byte) {
  Picture p{};
  for (auto& i : p) i = index(r, any_byte);
  return p;
}

// What a frame changes: boxes of one colour (sprites, text), boxes of noise and lone pixels.
Picture changed(const Picture& before, Random& r, bool any_byte) {
  Picture p = before;
  const int boxes = r.between(0, 6);
  for (int b = 0; b < boxes; ++b) {
    const int w = r.between(1, 48), h = r.between(1, 32);
    const int x0 = r.between(0, host::kWidth - w), y0 = r.between(0, host::kHeight - h);
    const bool noise = r.between(0, 1) == 1;
    const uint8_t one = index(r, any_byte);
    for (int y = y0; y < y0 + h; ++y) {
      for (int x = x0; x < x0 + w; ++x) p[static_cast<std::size_t>(y * host::kWidth + x)] = noise ? index(r, any_byte) : one;
    }
  }
  const int lone = r.between(0, 5);
  for (int i = 0; i < lone; ++i) p[static_cast<std::size_t>(r.between(0, host::kWidth * host::kHeight - 1))] = index(r, any_byte);
  return p;
}

// Inside the picture, or now and then partly or wholly outside it, or empty.
Rect random_area(Random& r) {
  if (r.between(0, 3) == 0) return {r.between(-40, 330), r.between(-40, 210), r.between(0, 400), r.between(0, 300)};
  const int x = r.between(0, host::kWidth - 1), y = r.between(0, host::kHeight - 1);
  return {x, y, r.between(1, host::kWidth - x), r.between(1, host::kHeight - y)};
}

std::string text(const Rect& a) {
  return std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(a.w) + "x" + std::to_string(a.h);
}

std::vector<Size> window_sizes() {
  // Whole factors, the smooth step up and down, bars on either side, a picture smaller
  // than the game's, odd sizes; then random ones.
  std::vector<Size> sizes{{1280, 960}, {1600, 1200}, {1001, 777}, {640, 480}, {320, 240}, {320, 200},
                          {300, 180},  {1920, 1080}, {1366, 768}, {2560, 1600}, {333, 999}, {963, 722}};
  Random r(2024);
  for (int i = 0; i < 8; ++i) sizes.push_back({r.between(200, 2600), r.between(150, 2000)});
  return sizes;
}

}  // namespace

// The changed areas are cut closer than the first ones were: every changed pixel in one
// area, no pixel in two, none outside the first areas, and each edge of an area holds a
// change (no unchanged rows or columns drawn round it).
TEST(ScalerAgainstReference, ChangedAreasCoverEveryChangeOnceAndNoMoreThanBefore) {
  Random r(7);
  for (int n = 0; n < 400; ++n) {
    SCOPED_TRACE("case " + std::to_string(n));
    const bool any_byte = n % 4 == 0;
    const Picture before = random_picture(r, any_byte);
    const Picture after = n % 50 == 0 ? before : changed(before, r, any_byte);
    const auto at = [](int x, int y) { return static_cast<std::size_t>(y * host::kWidth + x); };
    const auto differs = [&](int x, int y) { return before[at(x, y)] != after[at(x, y)]; };
    std::vector<int> covered(before.size(), 0), covered_before(before.size(), 0);
    for (const Rect& a : reference::changed_areas(before, after)) {
      for (int y = a.y; y < a.y + a.h; ++y) {
        for (int x = a.x; x < a.x + a.w; ++x) ++covered_before[at(x, y)];
      }
    }
    for (const Rect& a : host::window::changed_areas(before, after)) {
      ASSERT_TRUE(a.w > 0 && a.h > 0 && a.x >= 0 && a.y >= 0 && a.x + a.w <= host::kWidth && a.y + a.h <= host::kHeight)
          << text(a);
      bool top = false, bottom = false, left = false, right = false;
      for (int y = a.y; y < a.y + a.h; ++y) {
        for (int x = a.x; x < a.x + a.w; ++x) {
          ++covered[at(x, y)];
          if (!differs(x, y)) continue;
          top = top || y == a.y;
          bottom = bottom || y == a.y + a.h - 1;
          left = left || x == a.x;
          right = right || x == a.x + a.w - 1;
        }
      }
      EXPECT_TRUE(top && bottom && left && right) << text(a) << " has an edge with no change";
    }
    int wrong = 0;
    for (int y = 0; y < host::kHeight; ++y) {
      for (int x = 0; x < host::kWidth; ++x) {
        const int c = covered[at(x, y)];
        const bool bad = (differs(x, y) && c != 1) || c > 1 || (c > 0 && covered_before[at(x, y)] == 0);
        if (bad && wrong++ == 0) ADD_FAILURE() << "pixel (" << x << ", " << y << ") in " << c << " areas";
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(ChangedAreas, SmallChangesGiveTheAreasExpected) {
  struct Case {
    const char* what;
    std::vector<Rect> boxes;     // changed in `after`
    std::vector<Rect> expected;  // the areas, in order
  };
  const std::vector<Case> cases{
      {"a box across a band's edge is one area", {{10, 4, 4, 8}}, {{10, 4, 4, 8}}},
      {"boxes in the same columns with unchanged rows between", {{10, 2, 4, 4}, {10, 18, 4, 4}},
       {{10, 2, 4, 4}, {10, 18, 4, 4}}},
      {"near changes in a row are one area", {{10, 50, 1, 1}, {15, 50, 1, 1}}, {{10, 50, 6, 1}}},
      {"distant changes in a row are two", {{10, 50, 1, 1}, {60, 50, 1, 1}}, {{10, 50, 1, 1}, {60, 50, 1, 1}}},
      {"the last column and row", {{319, 199, 1, 1}}, {{319, 199, 1, 1}}},
  };
  for (const Case& c : cases) {
    Picture before{}, after{};
    for (const Rect& b : c.boxes) {
      for (int y = b.y; y < b.y + b.h; ++y) {
        for (int x = b.x; x < b.x + b.w; ++x) after[static_cast<std::size_t>(y * host::kWidth + x)] = 1;
      }
    }
    std::vector<std::string> got, expected;
    for (const Rect& a : host::window::changed_areas(before, after)) got.push_back(text(a));
    for (const Rect& a : c.expected) expected.push_back(text(a));
    EXPECT_EQ(got, expected) << c.what;
  }
  // A change of any one bit of a colour index, at either end of the columns compared together.
  Random r(11);
  for (int bit = 0; bit < 8; ++bit) {
    for (const int x : {0, 7, 8, 319}) {
      const int y = r.between(0, host::kHeight - 1);
      Picture before = random_picture(r, true), after = before;
      after[static_cast<std::size_t>(y * host::kWidth + x)] ^= static_cast<uint8_t>(1u << bit);
      const auto areas = host::window::changed_areas(before, after);
      ASSERT_EQ(areas.size(), 1u) << "bit " << bit << " at x " << x;
      EXPECT_EQ(text(areas[0]), text({x, y, 1, 1})) << "bit " << bit;
    }
  }
}

TEST(ScalerAgainstReference, EveryWindowPixelIsTheSameFrameAfterFrame) {
  constexpr int kFrames = 10;
  uint32_t seed = 1;
  for (const Size output : window_sizes()) {
    for (const bool pixel_perfect : {false, true}) {
      SCOPED_TRACE(std::to_string(output.w) + "x" + std::to_string(output.h) + (pixel_perfect ? " pixel perfect" : " smooth"));
      Random r(seed++);
      const bool any_byte = seed % 3 == 0;
      std::vector<uint32_t> colours(16);
      for (auto& c : colours) c = r.any();  // every channel and the top byte, to catch a carry
      const host::Layout layout = host::lay_out(output, pixel_perfect, kBigTextures);
      reference::Scaler plain;
      host::window::Scaler fast;
      plain.set_layout(layout, output);
      fast.set_layout(layout, output);
      // Sometimes the surface shrank under the layout: only what is inside it is drawn.
      const bool shrunk = seed % 4 == 0;
      const Size drawn = shrunk ? Size{output.w * 3 / 4, output.h * 2 / 3} : output;
      Surface expected(output), got(output);
      auto eb = expected.buffer(drawn), gb = got.buffer(drawn);

      Picture picture = random_picture(r, any_byte);
      plain.draw_all(picture, colours, 0xFF000000u, eb);
      fast.draw_all(picture, colours, 0xFF000000u, gb);
      ASSERT_EQ(first_difference(expected, got), "") << "the whole window";
      for (int frame = 0; frame < kFrames; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const Picture next = changed(picture, r, any_byte);
        std::vector<Rect> areas = host::window::changed_areas(picture, next);
        // And areas of any size and place, as the badge and a redraw ask for.
        for (int extra = r.between(0, 3); extra > 0; --extra) areas.push_back(random_area(r));
        picture = next;
        for (const Rect& area : areas) {
          const Rect e = plain.draw(picture, colours, area, eb);
          const Rect g = fast.draw(picture, colours, area, gb);
          EXPECT_EQ(text(g), text(e)) << "drawing " << text(area);
        }
        ASSERT_EQ(first_difference(expected, got), "");
      }
    }
  }
}
