/*
 * Two independent parts share the host's picture and rectangle types. The change finder compares
 * two pictures in bands of rows and gives rectangles in game pixels; the scaler draws such
 * rectangles into a 32-bit window buffer. `set_layout` works out, for each window column and row,
 * which two game pixels it mixes and how much, so it must run before drawing and again whenever
 * the layout changes.
 */
#pragma once
// The window's scaler and change finder as they were first written: one game pixel
// looked up and blended at a time, with nothing kept between pixels. Slow, but plain to
// check by eye; the tests hold the fast ones to exactly its pixels and rectangles.

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/common/picture.h"
#include "host/common/viewport.h"
#include "host/window/scaler.h"

namespace reference {

using host::Picture;
using host::Rect;
using host::kHeight;
using host::kWidth;

// Weight `w` is in 1/256ths of `c1`. Channels are handled in pairs with 8 free bits above each, so
// 255 * 256 fits without a carry into its neighbour. Fractions are cut off: 0 and 255 at weight
// 128 give 32640 >> 8 = 127.
inline uint32_t blend(uint32_t c0, uint32_t c1, uint32_t w) {
  if (w == 0 || c0 == c1) return c0;
  const uint32_t v = 256 - w;
  const uint32_t rb = (((c0 & 0x00FF00FFu) * v + (c1 & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t ag = ((((c0 >> 8) & 0x00FF00FFu) * v + ((c1 >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

// The rows of a band are folded into one set of changed columns, so each rectangle is as tall as
// the band even if one row changed.
inline void add_band(const Picture& before, const Picture& after, int top, int bottom, std::vector<Rect>& out) {
  constexpr int kGapToSplit = 24;
  std::bitset<kWidth> changed;
  for (int y = top; y < bottom; ++y) {
    const auto row = static_cast<std::size_t>(y * kWidth);
    for (int x = 0; x < kWidth; ++x) {
      if (before[row + static_cast<std::size_t>(x)] != after[row + static_cast<std::size_t>(x)]) {
        changed.set(static_cast<std::size_t>(x));
      }
    }
  }
  int start = -1, last = -1;
  for (int x = 0; x <= kWidth; ++x) {
    const bool on = x < kWidth && changed.test(static_cast<std::size_t>(x));
    if (on) {
      if (start < 0) start = x;
      // Up to 24 unchanged columns are bridged: changes at 10 and 35 give one rectangle 26 wide,
      // at 10 and 36 two. The extra step at `kWidth` closes a run reaching the right edge.
      last = x;
    } else if (start >= 0 && (x == kWidth || x - last > kGapToSplit)) {
      out.push_back({start, top, last + 1 - start, bottom - top});
      start = -1;
    }
  }
}

inline std::vector<Rect> changed_areas(const Picture& before, const Picture& after) {
  constexpr int kBand = 8;
  std::vector<Rect> areas;
  for (int top = 0; top < kHeight; top += kBand) {
    add_band(before, after, top, std::min(top + kBand, kHeight), areas);
  }
  std::vector<Rect> merged;
  for (const Rect& r : areas) {
    // Only identical column ranges that touch vertically join, so no unchanged columns are added.
    auto joins = [&](const Rect& m) { return m.x == r.x && m.w == r.w && m.y + m.h == r.y; };
    const auto it = std::find_if(merged.begin(), merged.end(), joins);
    if (it != merged.end()) {
      it->h += r.h;
    } else {
      merged.push_back(r);
    }
  }
  return merged;
}

class Scaler {
 public:
  void set_layout(const host::Layout& layout, host::Size) {
    picture_ = layout.picture;
    columns_ = taps(picture_.w, kWidth, layout.x_factor);
    rows_ = taps(picture_.h, kHeight, layout.y_factor);
  }

  // `area` is in game pixels, the returned rectangle in window pixels, empty if nothing was drawn.
  // `colours` must not be empty, as entry 0 stands in for indices past its end.
  Rect draw(const Picture& picture, std::span<const uint32_t> colours, const Rect& area,
            host::window::PixelBuffer& out) const {
    auto [x0, x1] = span_of(columns_, area.x, area.x + area.w);
    auto [y0, y1] = span_of(rows_, area.y, area.y + area.h);
    // Spans count from the picture's corner, so the buffer's bounds are shifted by it before
    // clipping.
    x0 = std::max(x0, -picture_.x);
    y0 = std::max(y0, -picture_.y);
    x1 = std::min(x1, out.size.w - picture_.x);
    y1 = std::min(y1, out.size.h - picture_.y);
    if (x0 >= x1 || y0 >= y1) return {};
    auto colour = [&](int gx, int gy) {
      const uint8_t index = picture[static_cast<std::size_t>(gy * kWidth + gx)];
      return index < colours.size() ? colours[index] : colours[0];
    };
    for (int y = y0; y < y1; ++y) {
      const Tap& row = rows_[static_cast<std::size_t>(y)];
      auto* line = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out.pixels) +
                                               static_cast<std::ptrdiff_t>(picture_.y + y) * out.pitch) +
                   picture_.x;
      for (int x = x0; x < x1; ++x) {
        const Tap& column = columns_[static_cast<std::size_t>(x)];
        // Across first, then down: each blend rounds down, so another order could change the
        // pixel.
        uint32_t c = blend(colour(column.first, row.first), colour(column.second, row.first), column.weight);
        if (row.weight != 0) {
          c = blend(c, blend(colour(column.first, row.second), colour(column.second, row.second), column.weight),
                    row.weight);
        }
        line[x] = c;
      }
    }
    return {picture_.x + x0, picture_.y + y0, x1 - x0, y1 - y0};
  }

  void draw_all(const Picture& picture, std::span<const uint32_t> colours, uint32_t black,
                host::window::PixelBuffer& out) const {
    for (int y = 0; y < out.size.h; ++y) {
      auto* line = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out.pixels) + static_cast<std::ptrdiff_t>(y) * out.pitch);
      std::fill(line, line + out.size.w, black);
    }
    draw(picture, colours, {0, 0, kWidth, kHeight}, out);
  }

 private:
  struct Tap {
    uint16_t first;
    uint16_t second;
    uint16_t weight;
  };

  // Window pixel centres are mapped onto the game enlarged `factor` times, in 1/256ths. For 320
  // drawn at 640 with factor 1, pixel 1 gives 192 - 128 = 64: three quarters of game pixel 0, one
  // quarter of 1.
  static std::vector<Tap> taps(int length, int game, int factor) {
    std::vector<Tap> result(static_cast<std::size_t>(std::max(length, 0)));
    const int64_t enlarged = int64_t{game} * factor;
    for (int i = 0; i < length; ++i) {
      const int64_t u256 = ((2 * int64_t{i} + 1) * enlarged * 256) / (2 * int64_t{length}) - 128;
      const int64_t clamped = std::clamp<int64_t>(u256, 0, (enlarged - 1) * 256);
      const int64_t t0 = clamped / 256;
      const int64_t t1 = std::min(t0 + 1, enlarged - 1);
      Tap tap{static_cast<uint16_t>(t0 / factor), static_cast<uint16_t>(t1 / factor), static_cast<uint16_t>(clamped % 256)};
      // Both neighbours lie in one enlarged game pixel, so there is nothing to mix.
      if (tap.first == tap.second) tap.weight = 0;
      result[static_cast<std::size_t>(i)] = tap;
    }
    return result;
  }

  // Finds the window pixels that read game pixels `from` to `to` - 1, blended neighbours included.
  // In that doubled layout, game pixel 1 alone gives {1, 5}. Both searches rely on taps never
  // going backwards.
  static std::pair<int, int> span_of(const std::vector<Tap>& taps, int from, int to) {
    const auto begin = std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) {
      return (t.weight == 0 ? t.first : t.second) < from;
    });
    const auto end = std::partition_point(begin, taps.end(), [&](const Tap& t) { return t.first < to; });
    return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - taps.begin())};
  }

  Rect picture_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};

}  // namespace reference
