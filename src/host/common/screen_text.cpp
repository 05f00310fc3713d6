#include "host/common/screen_text.h"

#include <algorithm>

namespace host {

namespace {

constexpr int kCell = 8;

bool cell_matches(const Picture& pixels, const TextFont& font, std::size_t glyph, int x, int y,
                  const std::optional<Covered>& covered) {
  const auto* rows = &font.glyphs[glyph * kCell];
  bool ink_seen = false;
  for (int r = 0; r < kCell; ++r) {
    for (int c = 0; c < kCell; ++c) {
      if (covered && covered->contains(x + c, y + r)) continue;
      const bool ink = (rows[r] >> (7 - c)) & 1;
      const uint8_t colour = pixels[static_cast<std::size_t>((y + r) * kWidth + x + c)];
      if (colour != (ink ? font.ink : font.paper)) return false;
      ink_seen = ink_seen || ink;
    }
  }
  // A blank glyph (the space) has no ink to see.
  return ink_seen || !covered || std::all_of(rows, rows + kCell, [](uint8_t row) { return row == 0; });
}

}  // namespace

std::optional<TextPlace> find_text(const Picture& pixels, const TextFont& font, std::string_view text,
                                   std::optional<Covered> covered) {
  const int columns = kWidth / kCell;
  const int length = static_cast<int>(text.size());
  if (length == 0 || length > columns) return std::nullopt;
  std::size_t glyphs[64];
  for (int i = 0; i < length; ++i) {
    const auto g = font.characters.find(text[static_cast<std::size_t>(i)]);
    if (g == std::string_view::npos || (g + 1) * kCell > font.glyphs.size()) return std::nullopt;
    glyphs[i] = g;
  }
  for (int y = 0; y + kCell <= kHeight; ++y) {
    for (int col = 0; col + length <= columns; ++col) {
      int i = 0;
      while (i < length && cell_matches(pixels, font, glyphs[i], (col + i) * kCell, y, covered)) ++i;
      if (i == length) return TextPlace{col * kCell, y};
    }
  }
  return std::nullopt;
}

}  // namespace host
