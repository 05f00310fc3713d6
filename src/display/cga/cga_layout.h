#pragma once
// How the CGA back-end lays out its files and buffers. The screen is 320x200 at four
// pixels a byte, 80 bytes a row, even rows in the first bank and odd rows in the second.

#include <cstddef>
#include <cstdint>

#include "display/file_layouts.h"

namespace display::cga {

inline constexpr int kBytesPerRow = 80;
inline constexpr int kScreenRows = 200;

inline constexpr std::size_t kScreenImageSize = 16384;  // TITLE.CGA, SOCCER.CGA: display memory as it is
inline constexpr std::size_t kPitchSize = 16000;        // PITCH.CGA: 200 rows top to bottom
// GRAPHICS.CGA: four pixels a byte, each piece's rows once.
inline constexpr GraphicsFile kGraphicsLayout{.pixels_per_byte = 4, .colour_sets = 1};
inline constexpr std::size_t kGraphicsSize = kGraphicsLayout.size();
static_assert(kGraphicsSize == 13086);
static_assert(kGraphicsLayout.band_offset() == 6240 && kGraphicsLayout.diagram_offset() == 6942);
inline constexpr std::size_t kFontSize = 848;           // 53 glyphs of 8 rows x 2 bytes
inline constexpr std::size_t kGlyphSize = 16;

// PLAYER.CGA: 57 frames of 16 rows x 4 mask bytes, then 16 rows x 4 colour bytes.
inline constexpr int kSpriteRows = 16;
inline constexpr int kSpriteBytes = 4;
inline constexpr std::size_t kColourOffset = kSpriteRows * kSpriteBytes;  // a colour byte after its mask byte
inline constexpr std::size_t kSpriteFrameSize = 2 * kColourOffset;
inline constexpr std::size_t kSpriteFrames = 57;
inline constexpr std::size_t kSpriteSetSize = kSpriteFrameSize * kSpriteFrames;  // 7296
inline constexpr std::size_t kSpriteSets = 4;  // set s: every frame shifted right by s pixels

// The match's frame buffer: pitch rows 0-105, rebuilt every frame, with spare rows
// above and below into which the parts of sprites off those rows go, unseen.
inline constexpr int kMatchRows = 106;
inline constexpr int kSpareRowsAbove = 17;
inline constexpr int kSpareRowsBelow = 15;
inline constexpr int kMatchFrameRows = kSpareRowsAbove + kMatchRows + kSpareRowsBelow;

}  // namespace display::cga
