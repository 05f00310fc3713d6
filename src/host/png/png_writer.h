#pragma once
// Writes a 320x200 picture of colour indices as an RGB PNG in exact palette colours.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "host/common/picture.h"

namespace host::png {

// Returns an empty string on success, else a message naming the failure. The
// colours are the palette's, 0xRRGGBB by colour index.
std::string write_png(const std::filesystem::path& file, const Picture& pixels, std::span<const uint32_t> palette);

}  // namespace host::png
