#include "host/window/scaler.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace host::window {

namespace {

constexpr int kBand = 8;          // changed rows are looked at in bands of this many
constexpr int kGapToSplit = 12;   // unchanged columns that part two changed areas of a band

// c0 and c1 mixed as (256 - w) : w, each 8-bit channel on its own. A weight of 0, or two
// equal colours, give c0 exactly without a test for them: no channel's sum reaches the
// next one (255 * 256 fits in 16 bits).
inline uint32_t blend(uint32_t c0, uint32_t c1, uint32_t w) {
  const uint32_t v = 256 - w;
  const uint32_t rb = (((c0 & 0x00FF00FFu) * v + (c1 & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t ag = ((((c0 >> 8) & 0x00FF00FFu) * v + ((c1 >> 8) & 0x00FF00FFu) * w)) & 0xFF00FF00u;
  return rb | ag;
}

// A row of blends of `upper` and `lower`, two pixels at a time in 64 bits: the same sums
// lane by lane, as no lane carries into the next and each pixel keeps its own half.
void blend_rows(const uint32_t* upper, const uint32_t* lower, uint32_t w, uint32_t* out, std::size_t width) {
  constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
  const uint64_t v = 256 - w;
  std::size_t x = 0;
  for (; x + 2 <= width; x += 2) {
    uint64_t a = 0, b = 0;
    std::memcpy(&a, upper + x, 8);
    std::memcpy(&b, lower + x, 8);
    const uint64_t rb = ((((a & kLanes) * v + (b & kLanes) * w)) >> 8) & kLanes;
    const uint64_t ag = (((a >> 8) & kLanes) * v + ((b >> 8) & kLanes) * w) & ~kLanes;
    const uint64_t c = rb | ag;
    std::memcpy(out + x, &c, 8);
  }
  if (x < width) out[x] = blend(upper[x], lower[x], w);
}

// The changed areas of rows [top, bottom): the band's changed columns, split where more
// than kGapToSplit unchanged columns part them, each cut down to the rows it changed in.
void add_band(const Picture& before, const Picture& after, int top, int bottom, std::vector<Rect>& out) {
  static_assert(kWidth % 8 == 0 && kBand <= 8);
  // Bit r of a column's byte: the column changed in row top + r. Compared eight columns
  // at a time, a byte of the words for each column.
  std::array<uint64_t, kWidth / 8> row_bits{};
  for (int y = top; y < bottom; ++y) {
    const uint8_t* b = before.data() + static_cast<std::ptrdiff_t>(y) * kWidth;
    const uint8_t* a = after.data() + static_cast<std::ptrdiff_t>(y) * kWidth;
    const uint64_t bit = uint64_t{1} << (y - top);
    for (std::size_t i = 0; i < row_bits.size(); ++i) {
      uint64_t was = 0, now = 0;
      std::memcpy(&was, b + 8 * i, 8);
      std::memcpy(&now, a + 8 * i, 8);
      const uint64_t differ = was ^ now;
      // 1 in each byte that is not 0, 0 in the others (no carry leaves a byte).
      constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
      const uint64_t nonzero = ((((differ & kLow7) + kLow7) | differ) >> 7) & 0x0101010101010101ull;
      row_bits[i] |= nonzero * bit;
    }
  }
  std::array<uint8_t, kWidth> rows{};
  std::memcpy(rows.data(), row_bits.data(), rows.size());
  // The changed columns from left to right, eight unchanged ones passed over at once: a
  // run ends where the next change lies more than kGapToSplit unchanged columns on.
  int start = -1, last = -1;
  unsigned changed_rows = 0;
  const auto end_run = [&] {
    const int first_row = top + std::countr_zero(changed_rows);
    const int end_row = top + static_cast<int>(std::bit_width(changed_rows));
    out.push_back({start, first_row, last + 1 - start, end_row - first_row});
  };
  for (std::size_t i = 0; i < row_bits.size(); ++i) {
    if (row_bits[i] == 0) continue;
    for (int x = static_cast<int>(8 * i); x < static_cast<int>(8 * i + 8); ++x) {
      const unsigned here = rows[static_cast<std::size_t>(x)];
      if (here == 0) continue;
      if (start >= 0 && x - last > kGapToSplit + 1) {
        end_run();
        changed_rows = 0;
        start = -1;
      }
      if (start < 0) start = x;
      last = x;
      changed_rows |= here;
    }
  }
  if (start >= 0) end_run();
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
  // An area that reaches the bottom of its band and goes on at the top of the next one in
  // the same columns: one rectangle.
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

Scaler::Spans::Spans(const std::vector<Tap>& taps, int game)
    : begin(static_cast<std::size_t>(game) + 1), end(static_cast<std::size_t>(game) + 1) {
  // Taps rise with the pixel, so the pixels reading [from, to) are one run.
  for (int g = 0; g <= game; ++g) {
    const auto first = std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) {
      return (t.weight == 0 ? t.first : t.second) < g;
    });
    const auto past = std::partition_point(taps.begin(), taps.end(), [&](const Tap& t) { return t.first < g; });
    begin[static_cast<std::size_t>(g)] = static_cast<int>(first - taps.begin());
    end[static_cast<std::size_t>(g)] = static_cast<int>(past - taps.begin());
  }
}

std::pair<int, int> Scaler::Spans::of(int from, int to) const {
  // Below 0 or past the last game pixel, the runs are those of the ends.
  const int last = static_cast<int>(begin.size()) - 1;
  const int b = begin[static_cast<std::size_t>(std::clamp(from, 0, last))];
  return {b, std::max(b, end[static_cast<std::size_t>(std::clamp(to, 0, last))])};
}

void Scaler::set_layout(const Layout& layout, Size output) {
  picture_ = layout.picture;
  output_ = output;
  columns_ = taps(picture_.w, kWidth, layout.x_factor);
  rows_ = taps(picture_.h, kHeight, layout.y_factor);
  column_spans_ = Spans(columns_, kWidth);
  row_spans_ = Spans(rows_, kHeight);
  columns_whole_ = std::all_of(columns_.begin(), columns_.end(), [](const Tap& t) { return t.weight == 0; });
  for (auto& line : lines_) line.assign(columns_.size(), 0);
}

void Scaler::scale_row(const Picture& picture, int row, int x0, int x1, uint32_t* line) const {
  const std::array<uint32_t, 256>& pixel = pixel_;
  const uint8_t* game = picture.data() + static_cast<std::ptrdiff_t>(row) * kWidth;
  const Tap* column = columns_.data();
  if (columns_whole_) {
    for (int x = x0; x < x1; ++x) line[x - x0] = pixel[game[column[x].first]];
    return;
  }
  for (int x = x0; x < x1; ++x) {
    line[x - x0] = blend(pixel[game[column[x].first]], pixel[game[column[x].second]], column[x].weight);
  }
}

Rect Scaler::draw(const Picture& picture, std::span<const uint32_t> colours, const Rect& area, PixelBuffer& out) const {
  const std::pair<int, int> columns = column_spans_.of(area.x, area.x + area.w);
  const std::pair<int, int> rows = row_spans_.of(area.y, area.y + area.h);
  // Only what lies inside the buffer (the window may have changed size under us). Plain
  // ints, not structured bindings: the lambda below captures x0 and x1, which Clang 14
  // cannot do with a binding.
  const int x0 = std::max(columns.first, -picture_.x);
  const int y0 = std::max(rows.first, -picture_.y);
  const int x1 = std::min(columns.second, out.size.w - picture_.x);
  const int y1 = std::min(rows.second, out.size.h - picture_.y);
  if (x0 >= x1 || y0 >= y1) return {};
  if (!std::equal(colours.begin(), colours.end(), pixel_colours_.begin(), pixel_colours_.end())) {
    // The pixel of each colour index; one past the colours shows colour 0.
    pixel_colours_.assign(colours.begin(), colours.end());
    for (std::size_t i = 0; i < pixel_.size(); ++i) pixel_[i] = i < colours.size() ? colours[i] : colours[0];
  }
  // The game rows kept scaled across: rows rise with the window row, so the one to
  // replace is always the lower-numbered.
  std::array<int, 2> kept{-1, -1};
  auto scaled = [&](int row) -> const uint32_t* {
    for (std::size_t k = 0; k < kept.size(); ++k) {
      if (kept[k] == row) return lines_[k].data();
    }
    const std::size_t k = kept[0] < kept[1] ? 0 : 1;
    scale_row(picture, row, x0, x1, lines_[k].data());
    kept[k] = row;
    return lines_[k].data();
  };
  const auto width = static_cast<std::size_t>(x1 - x0);
  for (int y = y0; y < y1; ++y) {
    const Tap& row = rows_[static_cast<std::size_t>(y)];
    auto* line = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out.pixels) +
                                             static_cast<std::ptrdiff_t>(picture_.y + y) * out.pitch) + picture_.x + x0;
    const uint32_t* upper = scaled(row.first);
    if (row.weight == 0) {
      std::memcpy(line, upper, width * sizeof(uint32_t));
      continue;
    }
    blend_rows(upper, scaled(row.second), row.weight, line, width);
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

}  // namespace host::window
