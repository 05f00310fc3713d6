// The badge the window lays over the picture while the game is paused or fast: where
// it goes at each window size, what it draws and what it leaves alone, and the game
// pixels whose drawing again takes it away.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/common/viewport.h"
#include "host/window/badge.h"
#include "host/window/scaler.h"

namespace {

using host::window::Badge;
using host::Rect;
using host::Size;

constexpr int kBigTextures = 16384;
constexpr host::window::BadgeColours kColours{0xFF141418u, 0xFFFFFFFFu};  // as an ARGB surface makes them

constexpr Badge kPaused{true, 1}, kTwice{false, 2}, kFourTimes{false, 4}, kFlatOut{false, 0};
constexpr std::array<Badge, 4> kShown{kPaused, kTwice, kFourTimes, kFlatOut};

struct Window {
  Size output;
  bool pixel_perfect;
};
// Windows as the player has them: the least, the usual ones, odd sizes, fullscreen with bars.
constexpr std::array<Window, 7> kWindows{{{{320, 240}, false},
                                          {{640, 480}, false},
                                          {{1001, 777}, false},
                                          {{1280, 960}, false},
                                          {{1920, 1080}, false},
                                          {{1920, 1080}, true},
                                          {{3840, 2160}, false}}};

std::string name(const Window& w) {
  return std::to_string(w.output.w) + "x" + std::to_string(w.output.h) + (w.pixel_perfect ? " pixel perfect" : "");
}

std::string name(const Badge& b) { return b.paused ? "paused" : "speed " + std::to_string(b.speed); }

Rect picture_of(const Window& w) { return host::lay_out(w.output, w.pixel_perfect, kBigTextures).picture; }

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The window's pixels, filled with a pattern that has no white in it.
struct Canvas {
  explicit Canvas(Size s) : size(s), pixels(static_cast<std::size_t>(s.w * s.h)) {
    for (int y = 0; y < s.h; ++y) {
      for (int x = 0; x < s.w; ++x) {
        at(x, y) = 0xFF000000u | (static_cast<uint32_t>(x * 3 + y) & 0x7F) << 16 | (static_cast<uint32_t>(y * 5) & 0x7F) << 8 |
                   0x40;
      }
    }
  }
  Canvas(Size s, uint32_t fill) : size(s), pixels(static_cast<std::size_t>(s.w * s.h), fill) {}
  host::window::PixelBuffer buffer() { return {pixels.data(), size.w * 4, size}; }
  uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y * size.w + x)]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * size.w + x)]; }
  Size size;
  std::vector<uint32_t> pixels;
};

// The ink's pixels, relative to the rectangle's corner.
std::set<std::pair<int, int>> ink_of(const Canvas& c, const Rect& r) {
  std::set<std::pair<int, int>> ink;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (c.at(x, y) == kColours.ink) ink.insert({x - r.x, y - r.y});
    }
  }
  return ink;
}

TEST(BadgeRect, SitsInTheTopRightCornerOfThePictureAtAboutATwelfthOfItsHeight) {
  for (const Window& w : kWindows) {
    const Rect p = picture_of(w);
    for (const Badge& b : kShown) {
      SCOPED_TRACE(name(w) + ", " + name(b));
      const Rect r = host::window::badge_rect(p, b);
      ASSERT_GT(r.w, 0);
      EXPECT_TRUE(inside(r, p));
      const int top = r.y - p.y, right = p.x + p.w - (r.x + r.w);
      EXPECT_EQ(top, right);  // the same small inset from both edges
      EXPECT_GT(top, 0);
      EXPECT_LT(top, r.h);
      EXPECT_GE(r.h, 12);
      EXPECT_NEAR(r.h, std::max(12.0, p.h / 12.0), 1.0);
      EXPECT_GE(r.w, r.h);  // at least square: the mark is wider than tall
      EXPECT_LT(r.w, p.w / 4);
    }
  }
}

TEST(BadgeRect, GrowsWithThePictureAndNeverLeavesIt) {
  for (const Badge& b : kShown) {
    SCOPED_TRACE(name(b));
    const Rect small = host::window::badge_rect({0, 0, 640, 480}, b), large = host::window::badge_rect({0, 0, 1280, 960}, b);
    EXPECT_NEAR(large.h, 2 * small.h, 1);
    // The mark is drawn in whole pixels per font pixel: twice as wide to within that rounding.
    EXPECT_NEAR(static_cast<double>(large.w) / small.w, 2.0, 0.3);
    // The least height once a twelfth is smaller; a picture too small even for that
    // clips the badge rather than letting it out.
    const Rect tiny_picture{10, 20, 100, 75};
    const Rect tiny = host::window::badge_rect(tiny_picture, b);
    EXPECT_EQ(tiny.h, 12);
    EXPECT_TRUE(inside(tiny, tiny_picture));
    const Rect crumb_picture{5, 5, 14, 10};
    const Rect crumb = host::window::badge_rect(crumb_picture, b);
    EXPECT_TRUE(inside(crumb, crumb_picture));
  }
  // As wide as the mark: the bars, the triangles and two glyphs, the triangles and three.
  const Rect p{0, 0, 1280, 960};
  EXPECT_LT(host::window::badge_rect(p, kPaused).w, host::window::badge_rect(p, kTwice).w);
  EXPECT_EQ(host::window::badge_rect(p, kTwice).w, host::window::badge_rect(p, kFourTimes).w);
  EXPECT_LT(host::window::badge_rect(p, kFourTimes).w, host::window::badge_rect(p, kFlatOut).w);
}

TEST(BadgeRect, NoneForABadgeNotShown) {
  EXPECT_FALSE(Badge{}.shown());
  EXPECT_EQ(host::window::badge_rect({0, 0, 640, 480}, Badge{}), Rect{});
  for (const Badge& b : kShown) EXPECT_TRUE(b.shown()) << name(b);
}

TEST(DrawBadge, DrawsInkAndABlendedBoxInsideItsRectangleAndNothingElse) {
  for (const Window& w : kWindows) {
    const Rect p = picture_of(w);
    for (const Badge& b : kShown) {
      SCOPED_TRACE(name(w) + ", " + name(b));
      const Canvas before(w.output);
      Canvas after = before;
      auto buffer = after.buffer();
      const Rect r = host::window::badge_rect(p, b);
      EXPECT_EQ(host::window::draw_badge(b, p, kColours, buffer), r);
      int ink = 0, blended = 0;
      for (int y = 0; y < w.output.h; ++y) {
        for (int x = 0; x < w.output.w; ++x) {
          const uint32_t was = before.at(x, y), is = after.at(x, y);
          if (!inside({x, y, 1, 1}, r)) {
            ASSERT_EQ(is, was) << "pixel (" << x << ", " << y << ") outside the badge";
          } else if (is == kColours.ink) {
            ++ink;
          } else if (is != was) {
            ++blended;
          }
        }
      }
      EXPECT_GT(ink, r.h);
      EXPECT_GT(blended, ink);  // a box round the mark
    }
  }
}

TEST(DrawBadge, EachMarkIsItsOwn) {
  const Rect p{0, 0, 640, 480};
  std::vector<std::set<std::pair<int, int>>> marks;
  for (const Badge& b : kShown) {
    Canvas c({640, 480});
    auto buffer = c.buffer();
    marks.push_back(ink_of(c, host::window::draw_badge(b, p, kColours, buffer)));
  }
  for (std::size_t i = 0; i < marks.size(); ++i) {
    for (std::size_t j = i + 1; j < marks.size(); ++j) {
      EXPECT_NE(marks[i], marks[j]) << name(kShown[i]) << " and " << name(kShown[j]);
    }
  }
  // Paused is paused whatever the speed.
  Canvas paused({640, 480}), paused_fast({640, 480});
  auto a = paused.buffer(), b = paused_fast.buffer();
  host::window::draw_badge(kPaused, p, kColours, a);
  host::window::draw_badge({true, 4}, p, kColours, b);
  EXPECT_EQ(paused.pixels, paused_fast.pixels);
  // A speed the font has no digits for: the triangles of the others, and nothing more.
  Canvas odd({640, 480});
  auto o = odd.buffer();
  const auto triangles = ink_of(odd, host::window::draw_badge({false, 3}, p, kColours, o));
  EXPECT_FALSE(triangles.empty());
  EXPECT_LT(triangles.size(), marks[1].size());
  EXPECT_TRUE(std::includes(marks[1].begin(), marks[1].end(), triangles.begin(), triangles.end()));
}

TEST(DrawBadge, TheMarkIsScaledToTheBadgesHeightAndKeptOffItsEdges) {
  for (const Window& w : kWindows) {
    const Rect p = picture_of(w);
    for (const Badge& b : kShown) {
      SCOPED_TRACE(name(w) + ", " + name(b));
      Canvas c(w.output);
      auto buffer = c.buffer();
      const Rect r = host::window::draw_badge(b, p, kColours, buffer);
      const auto ink = ink_of(c, r);
      ASSERT_FALSE(ink.empty());
      int left = r.w, right = 0, top = r.h, bottom = 0;
      for (const auto& [x, y] : ink) {
        left = std::min(left, x), right = std::max(right, x + 1);
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
      EXPECT_GE(bottom - top, r.h / 2);
      EXPECT_LT(bottom - top, r.h);
      EXPECT_NEAR(top, r.h - bottom, 1);  // in the middle, top to bottom
      EXPECT_GE(left, 2);
      EXPECT_GE(r.w - right, 2);
      EXPECT_NEAR(left, r.w - right, 1);
    }
  }
}

TEST(DrawBadge, TheBoxLetsThePictureThroughAndHasRoundCorners) {
  const Rect p{0, 0, 640, 480};
  const Rect r = host::window::badge_rect(p, kTwice);
  Canvas navy({640, 480}, 0xFF0000AAu), grey({640, 480}, 0xFFC0C0C0u);
  auto n = navy.buffer(), g = grey.buffer();
  host::window::draw_badge(kTwice, p, kColours, n);
  host::window::draw_badge(kTwice, p, kColours, g);
  // The middle of the box's left edge holds no ink: the box alone.
  const int x = r.x + 1, y = r.y + r.h / 2;
  EXPECT_NE(navy.at(x, y), 0xFF0000AAu);
  EXPECT_NE(grey.at(x, y), 0xFFC0C0C0u);
  EXPECT_NE(navy.at(x, y), kColours.box);
  EXPECT_NE(navy.at(x, y), grey.at(x, y));
  EXPECT_LT(grey.at(x, y) & 0xFF, 0xC0u / 2);  // but dark over a light picture
  // The rectangle's corners lie outside the rounded box.
  for (const auto& [cx, cy] : {std::pair{r.x, r.y}, std::pair{r.x + r.w - 1, r.y}, std::pair{r.x, r.y + r.h - 1},
                               std::pair{r.x + r.w - 1, r.y + r.h - 1}}) {
    EXPECT_EQ(grey.at(cx, cy), 0xFFC0C0C0u) << "corner (" << cx << ", " << cy << ")";
  }
}

TEST(DrawBadge, NotShownDrawsNothing) {
  const Canvas before({640, 480});
  Canvas after = before;
  auto buffer = after.buffer();
  EXPECT_EQ(host::window::draw_badge(Badge{}, {0, 0, 640, 480}, kColours, buffer), Rect{});
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST(DrawBadge, StaysInsideABufferSmallerThanThePictureLaidOut) {
  // The window shrank before the picture was laid out again.
  const Rect p{0, 0, 1280, 960};
  Canvas c({1200, 900}, 0xFF202020u);
  auto buffer = c.buffer();
  const Rect full = host::window::badge_rect(p, kFlatOut);
  const Rect drawn = host::window::draw_badge(kFlatOut, p, kColours, buffer);
  EXPECT_EQ(drawn.x, full.x);
  EXPECT_EQ(drawn.x + drawn.w, 1200);
  EXPECT_EQ(drawn.y, full.y);
}

TEST(GameAreaUnder, DrawingItAgainTakesTheBadgeAway) {
  std::array<uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x0B0907);
  host::Picture picture{};
  for (std::size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>((i * 5 + i / 320 * 3) % 16);
  struct Case {
    Window window;
    int max_texture_side;
  };
  std::vector<Case> cases;
  for (const Window& w : kWindows) cases.push_back({w, kBigTextures});
  // An enlargement held below the window's size: each window pixel then spans more of a game pixel.
  cases.push_back({{{1280, 960}, false}, 640});
  cases.push_back({{{1001, 777}, false}, 400});
  for (const auto& [w, max_texture_side] : cases) {
    SCOPED_TRACE(name(w) + ", textures up to " + std::to_string(max_texture_side));
    const host::Layout layout = host::lay_out(w.output, w.pixel_perfect, max_texture_side);
    host::window::Scaler scaler;
    scaler.set_layout(layout, w.output);
    Canvas clean(w.output, 0);
    auto cb = clean.buffer();
    scaler.draw_all(picture, colours, 0xFF000000u, cb);
    for (const Badge& b : kShown) {
      SCOPED_TRACE(name(b));
      Canvas c = clean;
      auto buffer = c.buffer();
      const Rect r = host::window::draw_badge(b, layout.picture, kColours, buffer);
      ASSERT_NE(c.pixels, clean.pixels);
      const Rect redrawn = scaler.draw(picture, colours, host::window::game_area_under(layout.picture, r), buffer);
      EXPECT_TRUE(inside(r, redrawn));
      EXPECT_EQ(c.pixels, clean.pixels);
    }
    // Any patch of the picture, at its edges too, comes back the same way.
    const Rect p = layout.picture;
    for (const Rect& patch : {Rect{p.x, p.y, 7, 5}, Rect{p.x + p.w - 3, p.y + p.h - 9, 3, 9},
                              Rect{p.x + p.w / 3, p.y + p.h / 2, 1, 1}, Rect{p.x + 17, p.y + 33, p.w / 2, 41}}) {
      Canvas c = clean;
      for (int y = patch.y; y < patch.y + patch.h; ++y) std::fill_n(&c.at(patch.x, y), patch.w, 0xFFFFFFFFu);
      auto buffer = c.buffer();
      scaler.draw(picture, colours, host::window::game_area_under(p, patch), buffer);
      EXPECT_EQ(c.pixels, clean.pixels) << "patch " << patch.x << "," << patch.y << " " << patch.w << "x" << patch.h;
    }
  }
  // Over the black bars there is no picture to draw again.
  const Rect p = host::lay_out({1920, 1080}, false, kBigTextures).picture;
  EXPECT_EQ(host::window::game_area_under(p, {0, 0, 200, 1080}), Rect{});
}

}  // namespace
