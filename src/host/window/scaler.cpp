#include "host/window/scaler.h"

#include <algorithm>
#include <bitset>

namespace host::sdl {

namespace {

constexpr int kBand = 8;          // changed rows are looked at in bands of this many
constexpr int kGapToSplit = 24;   // unchanged columns that part two changed areas of a band

// c0 and c1 mixed as (256 - w) : w, each 8-bit channel on its own.
uint32_t blend(uint32_t c0, uint32_t c1, uint32_t w) {
  if (w == 0 || c0 == c1) return c0;
  const uint32_t v = 256 - w;
  const uint32_t rb = (((c0 & 0x00FF00FFu) * v + (c1 & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t ag = ((((c0 >> 8) & 0x00FF00FFu) * v + ((c1 >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

void add_band(const Picture& before, const Picture& after, int top, int bottom, std::vector<Rect>& out) {
  std::bitset<kWidth> changed;
  for (int y = top; y < bottom; ++y) {
    const auto row = static_cast<std::size_t>(y * kWidth);
    for (int x = 0; x < kWidth; ++x) {
      if (before[row + static_cast<std::size_t>(x)] != after[row + static_cast<std::size_t>(x)]) changed.set(static_cast<std::size_t>(x));
    }
  }
  int start = -1, last = -1;
  for (int x = 0; x <= kWidth; ++x) {
    const bool on = x < kWidth && changed.test(static_cast<std::size_t>(x));
    if (on) {
      if (start < 0) start = x;
      last = x;
    } else if (start >= 0 && (x == kWidth || x - last > kGapToSplit)) {
      out.push_back({start, top, last + 1 - start, bottom - top});
      start = -1;
    }
  }
}

}  // namespace

std::vector<Rect> changed_areas(const Picture& before, const Picture& after) {
  std::vector<Rect> areas;
  for (int top = 0; top < kHeight; top += kBand) {
    const auto from = static_cast<std::size_t>(top * kWidth);
    const auto to = static_cast<std::size_t>(std::min(top + kBand, kHeight) * kWidth);
    if (!std::equal(before.begin() + static_cast<std::ptrdiff_t>(from), before.begin() + static_cast<std::ptrdiff_t>(to),
                    after.begin() + static_cast<std::ptrdiff_t>(from))) {
      add_band(before, after, top, std::min(top + kBand, kHeight), areas);
    }
  }
  // A band's area continues in the next one when it covers the same columns: one rectangle.
  std::vector<Rect> merged;
  for (const Rect& r : areas) {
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

std::vector<Scaler::Tap> Scaler::taps(int length, int game, int factor) {
  std::vector<Tap> result(static_cast<std::size_t>(std::max(length, 0)));
  const int64_t enlarged = int64_t{game} * factor;
  for (int i = 0; i < length; ++i) {
    // The texel centre under this pixel's centre, in 1/256 texels: (i + 0.5) * E / L - 0.5.
    const int64_t u256 = ((2 * int64_t{i} + 1) * enlarged * 256) / (2 * int64_t{length}) - 128;
    const int64_t clamped = std::clamp<int64_t>(u256, 0, (enlarged - 1) * 256);
    const int64_t t0 = clamped / 256;
    const int64_t t1 = std::min(t0 + 1, enlarged - 1);
    Tap tap{static_cast<uint16_t>(t0 / factor), static_cast<uint16_t>(t1 / factor),
            static_cast<uint16_t>(clamped % 256)};
    if (tap.first == tap.second) tap.weight = 0;  // inside one enlarged game pixel: its own colour
    result[static_cast<std::size_t>(i)] = tap;
  }
  return result;
}

std::pair<int, int> Scaler::span_of(const std::vector<Tap>& taps, int from, int to) {
  // Taps rise with the pixel, so the pixels reading [from, to) are one run.
  const auto begin = std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) {
    return (t.weight == 0 ? t.first : t.second) < from;
  });
  const auto end = std::partition_point(begin, taps.end(), [&](const Tap& t) { return t.first < to; });
  return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - taps.begin())};
}

void Scaler::set_layout(const Layout& layout, Size output) {
  picture_ = layout.picture;
  output_ = output;
  columns_ = taps(picture_.w, kWidth, layout.x_factor);
  rows_ = taps(picture_.h, kHeight, layout.y_factor);
}

Rect Scaler::draw(const Picture& picture, std::span<const uint32_t> colours, const Rect& area, PixelBuffer& out) const {
  auto [x0, x1] = span_of(columns_, area.x, area.x + area.w);
  auto [y0, y1] = span_of(rows_, area.y, area.y + area.h);
  // Only what lies inside the buffer (the window may have changed size under us).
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
                                             static_cast<std::ptrdiff_t>(picture_.y + y) * out.pitch) + picture_.x;
    for (int x = x0; x < x1; ++x) {
      const Tap& column = columns_[static_cast<std::size_t>(x)];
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

void Scaler::draw_all(const Picture& picture, std::span<const uint32_t> colours, uint32_t black,
                      PixelBuffer& out) const {
  for (int y = 0; y < out.size.h; ++y) {
    auto* line = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out.pixels) + static_cast<std::ptrdiff_t>(y) * out.pitch);
    std::fill(line, line + out.size.w, black);
  }
  draw(picture, colours, {0, 0, kWidth, kHeight}, out);
}

}  // namespace host::sdl
