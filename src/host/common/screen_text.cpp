/*
 * Searches and reads a picture by expanding font glyphs into 8x8 blocks of colours and comparing
 * those with the screen. Finding a text and checking it at a known place both turn it into cells
 * first and share one comparison; reading goes the other way and tries the font's glyphs on each
 * screen cell. Nothing is kept between calls, so glyphs are expanded anew each time.
 */
#include "host/common/screen_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "pc/machine.h"

namespace host {

namespace {

constexpr int kCell = 8;

// A character of the font as the colours of its 8x8 pixels, and which of them are ink.
struct Cell {
  std::array<uint8_t, kCell * kCell> colour{};
  std::array<bool, kCell * kCell> ink{};
  bool blank = true;  // no ink at all (the space)
};

// Does no checking of its own: both callers first make sure that the glyph lies wholly within the
// font's data and that the depth is 1 or 2, since any depth other than 1 is read as 2 here.
Cell expand(const TextFont& font, std::size_t glyph) {
  Cell cell;
  const uint8_t* bytes = &font.glyphs[glyph * font.glyph_bytes()];
  for (int r = 0; r < kCell; ++r) {
    for (int c = 0; c < kCell; ++c) {
      const auto i = static_cast<std::size_t>(r * kCell + c);
      if (font.bits_per_pixel == 1) {
        const bool set = (bytes[r] >> (7 - c)) & 1;
        cell.colour[i] = set ? font.ink : font.paper;
        cell.ink[i] = set;
      } else {
        // Four pixels to a byte: for c = 5 this is the row's second byte, shifted right by 4 to
        // bring bits 5 and 4 down.
        const uint8_t byte = bytes[r * 2 + c / 4];
        cell.colour[i] = static_cast<uint8_t>((byte >> (6 - 2 * (c % 4))) & 3);
        cell.ink[i] = cell.colour[i] != 0;
      }
      cell.blank = cell.blank && !cell.ink[i];
    }
  }
  return cell;
}

// The cell must lie wholly inside the picture; callers check that beforehand.
bool cell_matches(const Picture& pixels, const Cell& cell, int x, int y, const std::optional<Covered>& covered) {
  if (!covered) {
    // Nothing covered: a row at a time (a whole screen is searched for a text often).
    for (int r = 0; r < kCell; ++r) {
      uint64_t shown, drawn;
      std::memcpy(&shown, &pixels[static_cast<std::size_t>((y + r) * kWidth + x)], kCell);
      // Both sides are loaded alike, so the machine's byte order has no effect on the comparison.
      std::memcpy(&drawn, &cell.colour[static_cast<std::size_t>(r * kCell)], kCell);
      if (shown != drawn) return false;
    }
    return true;
  }
  bool ink_seen = false;
  for (int r = 0; r < kCell; ++r) {
    for (int c = 0; c < kCell; ++c) {
      if (covered && covered->contains(x + c, y + r)) continue;
      const auto i = static_cast<std::size_t>(r * kCell + c);
      if (pixels[static_cast<std::size_t>((y + r) * kWidth + x + c)] != cell.colour[i]) return false;
      // Without this, a glyph hidden entirely would match whatever was searched for.
      ink_seen = ink_seen || cell.ink[i];
    }
  }
  // A blank glyph (the space) has no ink to see.
  return ink_seen || !covered || cell.blank;
}

}  // namespace

TextFont published_font(const session::Session& session, pc::Adapter adapter) {
  const auto glyphs = session.font_glyphs();
  const auto characters = session.font_characters();
  switch (pc::describe(adapter).font) {
    case pc::ScreenFont::OneBitInk: return TextFont::ega(glyphs, characters);
    case pc::ScreenFont::TwoBitColours: return TextFont::cga(glyphs, characters);
  }
  throw std::logic_error("the screen reader does not know the adapter's font");
}

namespace {

// The cells of `text` in the font; none when the font lacks a character.
std::optional<std::vector<Cell>> cells_of(const TextFont& font, std::string_view text) {
  const int length = static_cast<int>(text.size());
  // At most 40 characters fit across 320 pixels. Refusing an empty text also lets find_text take
  // the first cell without asking.
  if (length == 0 || length * kCell > kWidth) return std::nullopt;
  // A column of 0 would keep the search in find_text at the same x for ever.
  if ((font.bits_per_pixel != 1 && font.bits_per_pixel != 2) || font.column <= 0) return std::nullopt;
  std::vector<Cell> cells;
  cells.reserve(text.size());
  for (const char ch : text) {
    const auto g = font.characters.find(ch);
    // A missing character, or a glyph cut short by the end of the data, refuses the whole text.
    if (g == std::string_view::npos || (g + 1) * font.glyph_bytes() > font.glyphs.size()) return std::nullopt;
    cells.push_back(expand(font, g));
  }
  return cells;
}

bool cells_match(const Picture& pixels, const std::vector<Cell>& cells, int x, int y,
                 const std::optional<Covered>& covered) {
  if (x < 0 || y < 0 || y + kCell > kHeight || x + static_cast<int>(cells.size()) * kCell > kWidth) return false;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (!cell_matches(pixels, cells[i], x + static_cast<int>(i) * kCell, y, covered)) return false;
  }
  return true;
}

}  // namespace

std::optional<TextPlace> find_text(const Picture& pixels, const TextFont& font, std::string_view text,
                                   std::optional<Covered> covered) {
  const auto cells = cells_of(font, text);
  if (!cells) return std::nullopt;
  // Where nothing is covered, the first character's top row must be there as it is:
  // most places are passed over on those eight pixels.
  uint64_t top_row;
  std::memcpy(&top_row, cells->front().colour.data(), kCell);
  // Rows run from the top, so of several matches the highest wins, then the leftmost.
  for (int y = 0; y + kCell <= kHeight; ++y) {
    for (int x = 0; x + static_cast<int>(cells->size()) * kCell <= kWidth; x += font.column) {
      if (!covered) {
        uint64_t shown;
        std::memcpy(&shown, &pixels[static_cast<std::size_t>(y * kWidth + x)], kCell);
        if (shown != top_row) continue;
      }
      if (cells_match(pixels, *cells, x, y, covered)) return TextPlace{x, y};
    }
  }
  return std::nullopt;
}

bool text_at(const Picture& pixels, const TextFont& font, std::string_view text, TextPlace at,
             std::optional<Covered> covered) {
  const auto cells = cells_of(font, text);
  return cells && cells_match(pixels, *cells, at.x, at.y, covered);
}

std::string read_text(const Picture& pixels, const TextFont& font, TextPlace at, int count) {
  std::vector<Cell> glyphs;
  // With any other depth no glyph is expanded, and each cell inside the picture reads as '?'.
  if (font.bits_per_pixel == 1 || font.bits_per_pixel == 2) {
    for (std::size_t g = 0; g < font.characters.size() && (g + 1) * font.glyph_bytes() <= font.glyphs.size(); ++g) {
      glyphs.push_back(expand(font, g));
    }
  }
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int x = at.x + i * kCell;
    // The result can therefore be shorter than `count`, or empty when `at` itself is outside.
    if (at.y < 0 || x < 0 || at.y + kCell > kHeight || x + kCell > kWidth) break;
    char shown = '?';
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
      // Of glyphs drawn alike, the first in font order names the cell.
      if (cell_matches(pixels, glyphs[g], x, at.y, std::nullopt)) {
        shown = font.characters[g];
        break;
      }
    }
    text += shown;
  }
  return text;
}

}  // namespace host
