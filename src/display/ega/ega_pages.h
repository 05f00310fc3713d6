#pragma once
// How the EGA back-end uses display memory and its buffers: four pages of 8000 bytes
// a plane, and the sizes of the files it loads.

#include <cstddef>
#include <cstdint>

#include "display/file_layouts.h"

namespace display::ega {

// Offsets within each plane.
inline constexpr uint16_t kDisplayPage0 = 0x0000;
inline constexpr uint16_t kDisplayPage1 = 0x2000;
inline constexpr uint16_t kPitchPage = 0x4000;        // the match's background, with its text
inline constexpr uint16_t kCompositionPage = 0x6000;  // where every menu screen is drawn

inline constexpr std::size_t kPictureSize = 32000;  // four planes of 8000 bytes
// GRAPHICS.EGA: eight pixels a byte, a coloured piece plane by plane.
inline constexpr GraphicsFile kGraphicsLayout{.pixels_per_byte = 8, .colour_sets = 4};
inline constexpr std::size_t kGraphicsSize = kGraphicsLayout.size();
static_assert(kGraphicsSize == 25119);
static_assert(kGraphicsLayout.band_offset() == 12480 && kGraphicsLayout.diagram_offset() == 12831);
inline constexpr std::size_t kFontSize = 424;
inline constexpr std::size_t kSpriteFrameSize = 160;
inline constexpr std::size_t kSpriteFrames = 58;
inline constexpr std::size_t kSpritesSize = kSpriteFrameSize * kSpriteFrames;

}  // namespace display::ega
