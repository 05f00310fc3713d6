// The page's picture: only what changed is converted and handed to the page, and what
// the page holds is always the whole picture in its colours.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "host/web_input/page_picture.h"

namespace {

using host::kHeight;
using host::kWidth;
using host::Picture;
using host::Rect;
using host::web_input::PagePicture;

const std::vector<uint32_t> kEgaLike = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// The whole picture converted afresh, as the page showed it before only changes were sent.
std::vector<uint8_t> full_rgba(const Picture& picture, const std::vector<uint32_t>& palette) {
  std::vector<uint8_t> rgba;
  for (const uint8_t index : picture) {
    const uint32_t c = index < palette.size() ? palette[index] : 0;
    rgba.insert(rgba.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 0xFF});
  }
  return rgba;
}

bool inside(const Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

void paint(Picture& picture, const Rect& area, uint8_t index) {
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) picture[static_cast<std::size_t>(y * kWidth + x)] = index;
  }
}

// The rectangles lie on the picture, do not overlap, and cover every changed pixel.
void expect_cover(const std::vector<Rect>& rects, const Picture& before, const Picture& after) {
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Rect& r = rects[i];
    ASSERT_TRUE(r.w > 0 && r.h > 0 && r.x >= 0 && r.y >= 0 && r.x + r.w <= kWidth && r.y + r.h <= kHeight)
        << r.x << "," << r.y << " " << r.w << "x" << r.h;
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const Rect& o = rects[j];
      ASSERT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h) << "rectangles " << i << " and " << j << " overlap";
    }
  }
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto at = static_cast<std::size_t>(y * kWidth + x);
      if (before[at] == after[at]) continue;
      bool covered = false;
      for (const Rect& r : rects) covered = covered || inside(r, x, y);
      ASSERT_TRUE(covered) << "pixel " << x << "," << y << " changed outside every rectangle";
    }
  }
}

TEST(PagePicture, FirstPictureAndNewColoursAreWholeAndNothingNewIsNothing) {
  PagePicture page;
  Picture picture{};
  paint(picture, {10, 20, 30, 40}, 9);
  picture[0] = 200;  // no colour of the palette: black
  const Rect whole{0, 0, kWidth, kHeight};
  EXPECT_EQ(page.update(picture, kEgaLike), std::vector<Rect>{whole});
  EXPECT_EQ(std::vector<uint8_t>(page.rgba().begin(), page.rgba().end()), full_rgba(picture, kEgaLike));
  EXPECT_TRUE(page.update(picture, kEgaLike).empty());
  // The CGA's palette swap: the same indices in other colours.
  const std::vector<uint32_t> swapped = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
  EXPECT_EQ(page.update(picture, swapped), std::vector<Rect>{whole});
  EXPECT_EQ(std::vector<uint8_t>(page.rgba().begin(), page.rgba().end()), full_rgba(picture, swapped));
  EXPECT_TRUE(page.update(picture, swapped).empty());
}

TEST(PagePicture, ChangesAreSentAsTheRectanglesTheyCover) {
  struct Case {
    const char* what;
    std::vector<Rect> drawn;
    std::vector<Rect> sent;
  };
  const Case cases[] = {
      {"one pixel", {{100, 50, 1, 1}}, {{100, 48, 1, 8}}},
      // Rows go in bands of 8; a sprite over three bands over the same columns is one rectangle.
      {"a sprite over bands", {{40, 4, 16, 16}}, {{40, 0, 16, 24}}},
      {"the last rows", {{0, 199, 320, 1}}, {{0, 192, 320, 8}}},
      {"the last column", {{319, 0, 1, 200}}, {{319, 0, 1, 200}}},
      // Two players far apart in one band: two rectangles, not the pitch between them.
      {"far apart", {{10, 60, 8, 8}, {200, 60, 8, 8}}, {{10, 56, 8, 16}, {200, 56, 8, 16}}},
      // Close together: one.
      {"near", {{10, 64, 8, 8}, {30, 64, 8, 8}}, {{10, 64, 28, 8}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PagePicture page;
    Picture before{};
    page.update(before, kEgaLike);
    Picture after = before;
    for (const Rect& r : c.drawn) paint(after, r, 12);
    EXPECT_EQ(page.update(after, kEgaLike), c.sent);
    EXPECT_EQ(std::vector<uint8_t>(page.rgba().begin(), page.rgba().end()), full_rgba(after, kEgaLike));
  }
}

// Frames of sprites moving over a still background, scattered pixels and now and then
// new colours: after each one the page holds exactly the whole picture, and the
// rectangles cover every change.
TEST(PagePicture, AfterAnyRunOfChangesThePageHoldsTheWholePicture) {
  std::mt19937 random(22);
  auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  PagePicture page;
  Picture picture{};
  for (auto& p : picture) p = static_cast<uint8_t>(below(16));
  std::vector<uint32_t> palette = kEgaLike;
  page.update(picture, palette);
  for (int frame = 0; frame < 300; ++frame) {
    SCOPED_TRACE(frame);
    const Picture before = picture;
    for (int sprites = below(30); sprites > 0; --sprites) {
      const int w = 1 + below(24);
      const int h = 1 + below(24);
      paint(picture, {below(kWidth - w + 1), below(kHeight - h + 1), w, h}, static_cast<uint8_t>(below(17)));
    }
    for (int dots = below(5); dots > 0; --dots) picture[static_cast<std::size_t>(below(kWidth * kHeight))] = static_cast<uint8_t>(below(16));
    if (below(40) == 0) palette[static_cast<std::size_t>(below(16))] = random() & 0xFFFFFF;
    const std::vector<Rect> rects = page.update(picture, palette);
    expect_cover(rects, before, picture);
    ASSERT_EQ(std::vector<uint8_t>(page.rgba().begin(), page.rgba().end()), full_rgba(picture, palette));
  }
}

}  // namespace
