#pragma once
// What the two back-ends' data files hold in the same places, written once; each
// back-end says only how many pixels a byte holds and how its colours are stored.

#include <cstddef>

namespace display {

// The sprite file's image of the menus' pointer.
inline constexpr int kPointerFrame = 55;

// The graphics file: eight header strips, the blank band of a text line and the
// formation screen's pitch diagram, one after the other, each row by row from the top.
// The pieces stand at the same pixels on both displays; their bytes differ by the
// pixels a byte holds and by the sets of rows a coloured piece is written in (the
// EGA's four planes in turn, the CGA's one). The band, black, is one set on both.
struct GraphicsFile {
  static constexpr int kStrips = 8;
  static constexpr int kStripRow = 13;  // screen row of a strip's top
  static constexpr int kStripRows = 10;
  static constexpr int kStripWidth = 312;  // pixels from the left edge; the band's too
  static constexpr int kBandRows = 9;
  static constexpr int kDiagramRow = 49;
  static constexpr int kDiagramRows = 128;
  static constexpr int kDiagramX = 56;
  static constexpr int kDiagramWidth = 192;

  // A piece as it is drawn: rows of `bytes` bytes from byte `column` of screen row
  // `row` on, its bytes at `offset` in the file.
  struct Piece {
    int row, column, bytes, rows;
    std::size_t offset;
  };

  int pixels_per_byte;
  int colour_sets;

  constexpr int strip_bytes() const { return kStripWidth / pixels_per_byte; }
  constexpr std::size_t strip_size() const { return static_cast<std::size_t>(strip_bytes() * kStripRows * colour_sets); }
  constexpr std::size_t band_offset() const { return kStrips * strip_size(); }
  constexpr std::size_t diagram_offset() const {
    return band_offset() + static_cast<std::size_t>(strip_bytes() * kBandRows);
  }
  constexpr int diagram_bytes() const { return kDiagramWidth / pixels_per_byte; }
  constexpr std::size_t size() const {
    return diagram_offset() + static_cast<std::size_t>(diagram_bytes() * kDiagramRows * colour_sets);
  }

  constexpr Piece strip(int n) const {
    return {kStripRow, 0, strip_bytes(), kStripRows, static_cast<std::size_t>(n) * strip_size()};
  }
  // The band at screen row y.
  constexpr Piece band(int y) const { return {y, 0, strip_bytes(), kBandRows, band_offset()}; }
  constexpr Piece diagram() const {
    return {kDiagramRow, kDiagramX / pixels_per_byte, diagram_bytes(), kDiagramRows, diagram_offset()};
  }
};

}  // namespace display
