#pragma once
// Draws the 320x200 picture into a window's own pixels, without the graphics card: each
// game pixel enlarged by whole numbers (nearest neighbour), then that scaled smoothly
// (linear filtering, as a graphics card samples a texture) to the picture's rectangle.
// Only the parts of the picture that changed are drawn again, so a pointer moving over
// a still screen costs a few thousand pixels a frame, not the whole window. A game row
// is scaled across once and kept, so that the window rows showing it (four or five of
// them at 1280x960) are copies, or blends of two kept rows.
// Nothing here touches SDL, so the unit tests check it in every build.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/common/picture.h"
#include "host/common/viewport.h"

namespace host::window {

// The window's pixels: 32 bits each, rows `pitch` bytes apart.
struct PixelBuffer {
  uint32_t* pixels = nullptr;
  int pitch = 0;
  Size size;
};

// The parts of `after` that differ from `before`, as rectangles of game pixels that
// together cover every changed pixel (distant changes in separate rectangles).
std::vector<Rect> changed_areas(const Picture& before, const Picture& after);

class Scaler {
 public:
  // `layout` places the picture on `output` pixels.
  void set_layout(const Layout& layout, Size output);

  // Draws the game pixels of `area` (and the window pixels that blend them with their
  // neighbours) with the colours `colours` (a 32-bit pixel by colour index). Returns the
  // window pixels it drew.
  Rect draw(const Picture& picture, std::span<const uint32_t> colours, const Rect& area, PixelBuffer& out) const;
  // The whole window: the picture and black bars round it.
  void draw_all(const Picture& picture, std::span<const uint32_t> colours, uint32_t black, PixelBuffer& out) const;

 private:
  // Where one window pixel of the picture takes its colour from along one axis: game
  // pixel `first`, blended with `second` by `weight` / 256.
  struct Tap {
    uint16_t first;
    uint16_t second;
    uint16_t weight;
  };
  static std::vector<Tap> taps(int length, int game, int factor);
  // The window pixels (relative to the picture) that read game pixels [from, to), for
  // every `from` and `to` of the `game` pixels along one axis, looked up.
  struct Spans {
    Spans() = default;
    Spans(const std::vector<Tap>& taps, int game);
    std::pair<int, int> of(int from, int to) const;
    std::vector<int> begin;  // by `from`
    std::vector<int> end;    // by `to`
  };
  // Game row `row` scaled across into `line`: window columns [x0, x1) of the picture.
  void scale_row(const Picture& picture, int row, int x0, int x1, uint32_t* line) const;

  Rect picture_;
  Size output_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  Spans column_spans_;
  Spans row_spans_;
  bool columns_whole_ = false;  // every window column shows one game column: no blend across
  // Two game rows scaled across, reused while window rows read them.
  mutable std::array<std::vector<uint32_t>, 2> lines_;
  // The pixel of each colour index, as made from the colours last drawn with.
  mutable std::vector<uint32_t> pixel_colours_;
  mutable std::array<uint32_t, 256> pixel_{};
};

}  // namespace host::window
