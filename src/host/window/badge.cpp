#include "host/window/badge.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace host::window {

namespace {

constexpr int kLeast = 12;        // the badge's least height in pixels, still readable
constexpr int kRows = 7;          // the font's height in font pixels
constexpr uint32_t kBoxAlpha = 184;  // of 256: the picture still shows through the box
constexpr int kSamples = 4;       // per pixel and axis, for the rounded corners' edges

// The badge's own pixel font: '#' is ink. Only what the badge writes.
struct Glyph {
  char name;
  int width;
  std::array<std::string_view, kRows> rows;
};

constexpr Glyph kPause{'|', 6, {"##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##"}};
constexpr Glyph kFast{'>', 8, {"#...#...", "##..##..", "###.###.", "########", "###.###.", "##..##..", "#...#..."}};
constexpr std::array<Glyph, 6> kFont{{
    {'2', 5, {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'4', 5, {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'x', 5, {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'M', 5, {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'A', 5, {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'X', 5, {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
}};

const Glyph* glyph(char c) {
  const auto it = std::find_if(kFont.begin(), kFont.end(), [&](const Glyph& g) { return g.name == c; });
  return it == kFont.end() ? nullptr : &*it;
}

// A glyph placed `x` font pixels from the left of the mark.
struct Placed {
  const Glyph* glyph = nullptr;
  int x = 0;
};

// The mark in font pixels: the icon, then the speed.
struct Mark {
  std::array<Placed, 5> glyphs{};
  int count = 0;
  int width = 0;
  void add(const Glyph& g, int gap) {
    if (count > 0) width += gap;
    glyphs[static_cast<std::size_t>(count++)] = {&g, width};
    width += g.width;
  }
};

Mark mark_of(const Badge& badge) {
  Mark mark;
  if (badge.paused) {
    mark.add(kPause, 0);
    return mark;
  }
  mark.add(kFast, 0);
  const std::string label = badge.speed == 0 ? "MAX" : std::to_string(badge.speed) + "x";
  if (label.size() > mark.glyphs.size() - 1 ||
      !std::all_of(label.begin(), label.end(), [](char c) { return glyph(c) != nullptr; })) {
    return mark;  // no digits for it: the triangles say enough
  }
  for (std::size_t i = 0; i < label.size(); ++i) mark.add(*glyph(label[i]), i == 0 ? 2 : 1);
  return mark;
}

// Where everything goes for one picture: the box before clipping to the picture, and
// the mark's font pixels as squares of `unit` output pixels.
struct Geometry {
  Rect box;
  int unit = 1;
  int left = 0;    // the mark's corner inside the box
  int top = 0;
  int radius = 0;  // of the box's corners
  Mark mark;
};

Geometry geometry(Rect picture, const Badge& badge) {
  Geometry g;
  g.mark = mark_of(badge);
  const int height = std::max(kLeast, (picture.h + 6) / 12);
  // The mark takes some 3/5 of the height, in whole pixels per font pixel so that it stays sharp.
  g.unit = std::max(1, (height * 3 + 5 * kRows / 2) / (5 * kRows));
  g.top = (height - kRows * g.unit) / 2;
  g.radius = height / 4;
  // At least square, so that the pause mark's box is no sliver; the mark in its middle.
  const int ink = g.mark.width * g.unit;
  const int width = std::max(height, ink + 2 * std::max(g.top, height / 4));
  g.left = (width - ink) / 2;
  const int inset = std::max(2, height / 4);
  g.box = {picture.x + picture.w - inset - width, picture.y + inset, width, height};
  return g;
}

Rect intersect(const Rect& a, const Rect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x0 >= x1 || y0 >= y1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// c0 and c1 mixed as (256 - w) : w, each byte on its own.
uint32_t blend(uint32_t c0, uint32_t c1, uint32_t w) {
  const uint32_t v = 256 - w;
  const uint32_t rb = (((c0 & 0x00FF00FFu) * v + (c1 & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (((c0 >> 8) & 0x00FF00FFu) * v + ((c1 >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
  return rb | ag;
}

// How much of the box's pixel (x, y) lies inside its rounded outline, of kSamples^2.
int coverage(const Geometry& g, int x, int y) {
  const int r = g.radius;
  const int cx = std::min(x, g.box.w - 1 - x), cy = std::min(y, g.box.h - 1 - y);
  if (cx >= r || cy >= r) return kSamples * kSamples;
  // Samples at the middles of a kSamples x kSamples grid, in 1/(2 kSamples) of a pixel,
  // against the corner's circle round (r, r).
  constexpr int kScale = 2 * kSamples;
  const int centre = kScale * r;
  int inside = 0;
  for (int j = 0; j < kSamples; ++j) {
    for (int i = 0; i < kSamples; ++i) {
      const int dx = kScale * cx + 2 * i + 1 - centre, dy = kScale * cy + 2 * j + 1 - centre;
      inside += dx * dx + dy * dy <= centre * centre;
    }
  }
  return inside;
}

uint32_t* row(PixelBuffer& out, int y) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(out.pixels) + static_cast<std::ptrdiff_t>(y) * out.pitch);
}

}  // namespace

Rect badge_rect(Rect picture, const Badge& badge) {
  if (!badge.shown()) return {};
  return intersect(geometry(picture, badge).box, picture);
}

Rect draw_badge(const Badge& badge, Rect picture, BadgeColours colours, PixelBuffer& out) {
  if (!badge.shown()) return {};
  const Geometry g = geometry(picture, badge);
  const Rect clip = intersect(intersect(g.box, picture), {0, 0, out.size.w, out.size.h});
  if (clip.w == 0) return {};
  for (int y = clip.y; y < clip.y + clip.h; ++y) {
    uint32_t* line = row(out, y);
    for (int x = clip.x; x < clip.x + clip.w; ++x) {
      const int covered = coverage(g, x - g.box.x, y - g.box.y);
      if (covered > 0) {
        line[x] = blend(line[x], colours.box, kBoxAlpha * static_cast<uint32_t>(covered) / (kSamples * kSamples));
      }
    }
  }
  for (int n = 0; n < g.mark.count; ++n) {
    const Placed& placed = g.mark.glyphs[static_cast<std::size_t>(n)];
    for (int r = 0; r < kRows; ++r) {
      const std::string_view pixels = placed.glyph->rows[static_cast<std::size_t>(r)];
      for (int c = 0; c < placed.glyph->width; ++c) {
        if (pixels[static_cast<std::size_t>(c)] != '#') continue;
        const Rect cell = intersect({g.box.x + g.left + (placed.x + c) * g.unit, g.box.y + g.top + r * g.unit,
                                     g.unit, g.unit}, clip);
        for (int y = cell.y; y < cell.y + cell.h; ++y) std::fill_n(row(out, y) + cell.x, cell.w, colours.ink);
      }
    }
  }
  return clip;
}

Rect game_area_under(Rect picture, Rect area) {
  // Output pixel i of a picture L pixels long samples the game's G pixels at about
  // (i + 1/2) G / L, so [from, to) samples within [from G / L, to G / L); the Scaler draws
  // every pixel that reads a game pixel of the area it is given, blends and all.
  const auto axis = [](int start, int length, int game, int from, int to) -> std::pair<int, int> {
    if (length <= 0) return {0, 0};
    from = std::clamp(from - start, 0, length);
    to = std::clamp(to - start, 0, length);
    if (from >= to) return {0, 0};
    return {static_cast<int>(int64_t{from} * game / length),
            static_cast<int>((int64_t{to} * game + length - 1) / length)};
  };
  const auto [x0, x1] = axis(picture.x, picture.w, kGameWidth, area.x, area.x + area.w);
  const auto [y0, y1] = axis(picture.y, picture.h, kGameHeight, area.y, area.y + area.h);
  if (x0 >= x1 || y0 >= y1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace host::window
